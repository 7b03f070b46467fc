#include "GraphTestSupport.h"
#include "route-designer/AttenuationGraph.h"
#include "route-designer/DispersionGraphs.h"
#include "vcl/Exceptions.h"
#include <gtest/gtest.h>

namespace {

using TDraw = void (*)(const TStringGrid&, TImage&, const TGraphTarget&, double*);

struct GraphKind {
    TDraw Draw;
    const TGraphTarget* Target;
    int Width;
};
const GraphKind Attenuation{DrawAttenuationGraph, &AttenuationTarget, 313};
const GraphKind Dispersion{DrawDispersionGraph, &DispersionTarget, 305};
const GraphKind Pmd{DrawPmdGraph, &PmdTarget, 305};

struct ErrorCase {
    const char* Name;
    const GraphKind* Graph;
    RouteBuilder (*Route)();
    const char* Message;
};

RouteBuilder Sample() { return SampleRoute(); }

} // namespace

class GraphError : public testing::TestWithParam<ErrorCase> {};

// A failing drawing ends before the clearing: the previous picture stays, untouched.
TEST_P(GraphError, EndsBeforeAnythingIsDrawn)
{
    const GraphKind& graph = *GetParam().Graph;
    RecordedImage image(graph.Width, 273);
    RouteBuilder previous = Sample();
    graph.Draw(previous.GridRef(), *image, *graph.Target, nullptr);
    const QImage before = image.Image->Picture().Bitmap()->Image;
    image.Ops.clear();

    RouteBuilder route = GetParam().Route();
    double atEnd = -1;
    try {
        graph.Draw(route.GridRef(), *image, *graph.Target, &atEnd);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, GetParam().Message);
    }
    EXPECT_TRUE(image.Ops.empty());
    EXPECT_TRUE(image.Image->Picture().Bitmap()->Image == before);
    EXPECT_EQ(atEnd, -1);
}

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
                  "'km' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A negative range scales the curve upside down; the nice step then grows r toward
// minus infinity until the double overflows.
TEST(PmdGraph, NegativeRangeDrawsTheCurveThenOverflows)
{
    RouteBuilder route;
    route.Source("3").Fibre("2,5", "0", "-0,5").Detector();
    RecordedImage image(305, 273);
    double atEnd = 0;
    try {
        DrawPmdGraph(route.GridRef(), *image, PmdTarget, &atEnd);
        ADD_FAILURE() << "no error";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message, "Floating point overflow");
    }
    EXPECT_EQ(CurveOf(image.Ops).size(), 4u);
    EXPECT_NEAR(atEnd, -0.5 * std::sqrt(3.0), 1e-12);
    // Guides and kilometre ticks drawn, no value label.
    EXPECT_EQ(image.Ops.back(), Line(image.Ops.back().X, image.Ops.back().Y));
    EXPECT_TRUE(LabelsAt(image.Ops, 0).empty());
    EXPECT_EQ(LabelsAt(image.Ops, 31), (std::vector<std::string>{"0"}));
}
