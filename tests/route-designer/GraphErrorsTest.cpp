/*
 * Checks how the attenuation, dispersion and PMD drawing routines fail and where they stop. Each
 * error case first draws the sample route, records canvas operations only from then on, and then
 * draws a faulty route: it expects the exact exception message, no recorded operation, an
 * unchanged bitmap and an untouched end value. Further tests draw routes lying exactly at the
 * drawing's bounds, and a PMD route with a negative coefficient whose curve is partly drawn before
 * an overflow. GraphKind ties a routine to its target and image width, so one case table drives
 * all three graphs.
 */
#include "GraphTestSupport.h"
#include "route-designer/AttenuationGraph.h"
#include "route-designer/DispersionGraphs.h"
#include "vcl/Exceptions.h"
#include <gtest/gtest.h>

namespace {

using TDraw = void (*)(const TStringGrid&, TImage&, const TGraphTarget&, double*);

// A drawing routine with the target it draws for and the image width used here; every image in
// this file is 273 pixels high.
struct GraphKind {
    TDraw Draw;
    const TGraphTarget* Target;
    int Width;
};
const GraphKind Attenuation{DrawAttenuationGraph, &AttenuationTarget, 313};
const GraphKind Dispersion{DrawDispersionGraph, &DispersionTarget, 305};
const GraphKind Pmd{DrawPmdGraph, &PmdTarget, 305};

// Route is a plain function pointer, so captureless lambdas fit it and each case builds a fresh
// grid; Message is compared with the exception text character for character.
struct ErrorCase {
    const char* Name;
    const GraphKind* Graph;
    RouteBuilder (*Route)();
    const char* Message;
};

RouteBuilder Sample() { return SampleRoute(); }

} // namespace

// Each instantiated case is named after its Name field.
class GraphError : public testing::TestWithParam<ErrorCase> {};

// A failing drawing ends before the clearing: the previous picture stays, untouched.
TEST_P(GraphError, EndsBeforeAnythingIsDrawn)
{
    const GraphKind& graph = *GetParam().Graph;
    // Recording starts with the image, so the operations of the first drawing land in Ops as well.
    RecordedImage image(graph.Width, 273);
    RouteBuilder previous = Sample();
    // The first drawing only has to leave a picture behind, so it is given no place for an end
    // value.
    graph.Draw(previous.GridRef(), *image, *graph.Target, nullptr);
    // A copy of the bitmap after the good drawing; the failing drawing must leave it pixel for
    // pixel the same.
    const QImage before = image.Image->Picture().Bitmap()->Image;
    // After this clear, any recorded operation comes from the failing drawing, so an empty list
    // shows it threw before even the white fill.
    image.Ops.clear();

    RouteBuilder route = GetParam().Route();
    // -1 marks the end value as unwritten; the routine must not store a result before it throws.
    double atEnd = -1;
    try {
        graph.Draw(route.GridRef(), *image, *graph.Target, &atEnd);
        // ADD_FAILURE lets the test go on, so the picture and end value are still checked when
        // nothing was thrown.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // Only VCL Exception and its subclasses are caught; anything else escapes and fails the
        // test.
        EXPECT_EQ(e.Message, GetParam().Message);
    }
    EXPECT_TRUE(image.Ops.empty());
    EXPECT_TRUE(image.Image->Picture().Bitmap()->Image == before);
    EXPECT_EQ(atEnd, -1);
}

// Decimal inputs use a comma, as in "0,5". The later cases fix the order of the checks: a word or
// a zero divisor keeps its own message even when a length is beyond 1,000,000 km, and a length
// beyond wins over a level beyond.
INSTANTIATE_TEST_SUITE_P(
    Routes, GraphError,
    testing::Values(
        ErrorCase{"AttenuationConnectorWord", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("20", "5").Connector("abc").Detector(); return r; },
                  "'abc' is not a valid floating point value"},
        ErrorCase{"AttenuationEmptySourceLevel", &Attenuation,
                  [] { RouteBuilder r; r.Source("").Fibre("20", "5").Detector(); return r; },
                  "'' is not a valid floating point value"},
        // A source in the middle holds "-" as its attenuation.
        ErrorCase{"AttenuationSourceInTheMiddle", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("20", "5").Source("3").Detector(); return r; },
                  "'-' is not a valid floating point value"},
        // The sensitivity is read last of all, still before the clearing.
        ErrorCase{"AttenuationSensitivityDash", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("20", "5").Detector("-"); return r; },
                  "'-' is not a valid floating point value"},
        // The total is the divisor of the x scale; it is summed before any level.
        ErrorCase{"AttenuationOnlySourceAndDetector", &Attenuation,
                  [] { RouteBuilder r; r.Source("x").Detector(); return r; },
                  "Floating point division by zero"},
        ErrorCase{"AttenuationFibresOfLengthZero", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("0", "5").Fibre("0", "1").Detector(); return r; },
                  "Floating point division by zero"},
        ErrorCase{"DispersionSpectralWidthZero", &Dispersion,
                  [] { RouteBuilder r; r.Source("3", "0").Fibre("20", "5").Detector(); return r; },
                  "Floating point division by zero"},
        ErrorCase{"DispersionCoefficientWord", &Dispersion,
                  [] { RouteBuilder r; r.Source("3", "1").Fibre("20", "5", "0,1", "x").Detector(); return r; },
                  "'x' is not a valid floating point value"},
        ErrorCase{"DispersionNoFibre", &Dispersion,
                  [] { RouteBuilder r; r.Source("3").Connector("1").Detector(); return r; },
                  "Floating point division by zero"},
        ErrorCase{"PmdCoefficientsZero", &Pmd,
                  [] { RouteBuilder r; r.Source("3").Fibre("20", "5", "0").Fibre("5", "1", "0").Detector(); return r; },
                  "Floating point division by zero"},
        ErrorCase{"PmdLengthWord", &Pmd,
                  [] { RouteBuilder r; r.Source("3").Fibre("km").Detector(); return r; },
                  "'km' is not a valid floating point value"},
        // Beyond the drawing's bounds: 1,000,000 km of fibre, levels within +-100,000 dB.
        ErrorCase{"AttenuationFibreBeyond", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("1000000,01").Detector(); return r; },
                  "Celková délka vláken přesahuje 1 000 000 km"},
        // The total is 999,996 km, but the PMD curve steps through every positive one.
        ErrorCase{"AttenuationPositiveLengthsBeyond", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("999999").Fibre("-5").Fibre("2").Detector(); return r; },
                  "Celková délka vláken přesahuje 1 000 000 km"},
        ErrorCase{"AttenuationSourceLevelBeyond", &Attenuation,
                  [] { RouteBuilder r; r.Source("100000,5").Fibre("20").Detector(); return r; },
                  "Úroveň signálu přesahuje ±100 000 dB"},
        ErrorCase{"AttenuationGainBeyond", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("20", "1").Amplifier("99999").Detector(); return r; },
                  "Úroveň signálu přesahuje ±100 000 dB"},
        // A level far beyond is refused before its whole tens overflow 32 bits.
        ErrorCase{"AttenuationLossFarBeyond", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("20", "1E31").Connector("0,5").Detector(); return r; },
                  "Úroveň signálu přesahuje ±100 000 dB"},
        ErrorCase{"AttenuationSensitivityBeyond", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("20").Detector("-100000,01"); return r; },
                  "Úroveň signálu přesahuje ±100 000 dB"},
        ErrorCase{"AttenuationBothBeyondNamesTheLength", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("9999999999999999999999999999999", "1E30").Detector(); return r; },
                  "Celková délka vláken přesahuje 1 000 000 km"},
        // What the drawing refused before the bounds were there keeps its own message.
        ErrorCase{"AttenuationWordBeforeTheBounds", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("1E31").Connector("abc").Detector(); return r; },
                  "'abc' is not a valid floating point value"},
        ErrorCase{"AttenuationZeroTotalBeforeTheBounds", &Attenuation,
                  [] { RouteBuilder r; r.Source("3").Fibre("2000000").Fibre("-2000000").Detector(); return r; },
                  "Floating point division by zero"},
        ErrorCase{"DispersionFibreBeyond", &Dispersion,
                  [] { RouteBuilder r; r.Source("3", "1").Fibre("1000001").Detector(); return r; },
                  "Celková délka vláken přesahuje 1 000 000 km"},
        ErrorCase{"DispersionZeroRangeBeforeTheBounds", &Dispersion,
                  [] { RouteBuilder r; r.Source("3", "0").Fibre("1000001").Detector(); return r; },
                  "Floating point division by zero"},
        ErrorCase{"PmdFibreBeyond", &Pmd,
                  [] { RouteBuilder r; r.Source("3").Fibre("600000").Fibre("400001").Detector(); return r; },
                  "Celková délka vláken přesahuje 1 000 000 km"},
        ErrorCase{"PmdNegativeRootBeforeTheBounds", &Pmd,
                  [] { RouteBuilder r; r.Source("3").Fibre("2000000").Fibre("-1").Detector(); return r; },
                  "Invalid floating point operation"}),
    [](const auto& info) { return std::string(info.param.Name); });

// At the bounds every graph draws. The dispersion and PMD graphs read no level, so a
// route whose levels are beyond them still draws there.
TEST(DrawingBounds, RoutesAtTheBoundsDraw)
{
    // A plain loop instead of a parameterised suite; SCOPED_TRACE puts the case name on every
    // failure inside it.
    struct Case {
        const char* Name;
        const GraphKind* Graph;
        RouteBuilder (*Route)();
    };
    // Levels 100,000, -100,000 and -100,000 dB over 600,000 + 400,000 km.
    const auto atTheBounds = [] {
        RouteBuilder r;
        r.Source("100000").Fibre("600000", "200000").Fibre("400000", "0").Detector("-100000");
        return r;
    };
    // Source level 200,000 and sensitivity -300,000 dB are beyond the level bound, while the
    // single fibre sits exactly at 1,000,000 km; a width of 1 gives dispersion a range.
    const auto levelsBeyond = [] {
        RouteBuilder r;
        r.Source("200000", "1").Fibre("1000000").Detector("-300000");
        return r;
    };
    const Case cases[] = {
        {"AttenuationAtTheBounds", &Attenuation, atTheBounds},
        {"DispersionAtTheBounds", &Dispersion, atTheBounds},
        {"PmdAtTheBounds", &Pmd, atTheBounds},
        {"DispersionWithLevelsBeyond", &Dispersion, levelsBeyond},
        {"PmdWithLevelsBeyond", &Pmd, levelsBeyond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordedImage image(c.Graph->Width, 273);
        RouteBuilder route = c.Route();
        // 0 marks an end value never written, so the last check shows the routine ran to the end.
        double atEnd = 0;
        EXPECT_NO_THROW(c.Graph->Draw(route.GridRef(), *image, *c.Graph->Target, &atEnd));
        // A non-empty recording shows the routine really drew something rather than returning
        // early.
        EXPECT_FALSE(image.Ops.empty());
        EXPECT_NE(atEnd, 0);
    }
}

// A negative range scales the curve upside down; the nice step then grows r toward
// minus infinity until the double overflows.
TEST(PmdGraph, NegativeRangeDrawsTheCurveThenOverflows)
{
    RouteBuilder route;
    // A fibre of 2.5 km with no loss and a PMD coefficient of -0.5, giving the negative range.
    route.Source("3").Fibre("2,5", "0", "-0,5").Detector();
    RecordedImage image(305, 273);
    double atEnd = 0;
    try {
        DrawPmdGraph(route.GridRef(), *image, PmdTarget, &atEnd);
        ADD_FAILURE() << "no error";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message, "Floating point overflow");
    }
    // Four curve operations were recorded before the overflow ended the drawing.
    EXPECT_EQ(CurveOf(image.Ops).size(), 4u);
    // The end value is already stored when the overflow is thrown.
    EXPECT_NEAR(atEnd, -0.5 * std::sqrt(3.0), 1e-12);
    // Guides and kilometre ticks drawn, no value label.
    EXPECT_EQ(image.Ops.back(), Line(image.Ops.back().X, image.Ops.back().Y));
    EXPECT_TRUE(LabelsAt(image.Ops, 0).empty());
    // Exactly one kilometre label, "0", at x 31.
    EXPECT_EQ(LabelsAt(image.Ops, 31), (std::vector<std::string>{"0"}));
}
