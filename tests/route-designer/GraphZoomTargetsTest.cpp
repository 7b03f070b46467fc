/*
 * Draws into the zoom targets on a 632 × 434 image and checks both the canvas operations and the
 * scale state each target keeps for its window. The attenuation test traces the sample route down
 * to exact pixel positions. The parameterised test checks that the dispersion and PMD windows tick
 * in nanoseconds yet leave YScale in pixels per picosecond. Each test resets the state before
 * drawing, so every checked value comes from that one drawing.
 */
#include "GraphTestSupport.h"
#include "route-designer/AttenuationGraph.h"
#include "route-designer/DispersionGraphs.h"
#include <algorithm>
#include <gtest/gtest.h>

// The zoom windows draw with the same routines on 632 x 434 and keep their scales.
namespace {

constexpr int W = 632, H = 434;

// Exact match on every field of the operation, colour and text included.
bool Has(const std::vector<TCanvasOp>& ops, const TCanvasOp& op)
{
    return std::find(ops.begin(), ops.end(), op) != ops.end();
}

} // namespace

// XScale = 607 x 0.9 / 20 = 27.315 as a double, YScale = 434 x 0.9 / 50 = 7.812,
// YOffset = -30 x 7.812 x 0.5 = -117.18, the axis at trunc(217 - 117.18) = 99.
TEST(ZoomTarget, AttenuationWindowDrawsTheSampleRouteAndKeepsItsScales)
{
    // Reset first, so no value can be left over from another test.
    AttenuationZoomState = {};
    RouteBuilder route = SampleRoute();
    RecordedImage image(W, H);
    DrawAttenuationGraph(route.GridRef(), *image, AttenuationZoomTarget, nullptr);

    // The expected value is worked in long double and rounded to double once, and must match
    // exactly.
    EXPECT_EQ(AttenuationZoomState.XScale, static_cast<double>(607 * 0.9L / 20));
    EXPECT_NEAR(AttenuationZoomState.YScale, 7.812, 1e-12);
    EXPECT_NEAR(AttenuationZoomState.YOffset, -117.18, 1e-12);
    EXPECT_EQ(AttenuationZoomState.ImageHeight, H);
    EXPECT_FALSE(AttenuationZoomState.InNanoseconds);

    // Levels 3, -2, -2.5 and 7.5 dB map to trunc(217 - 117.18 - level × 7.812): 3 gives
    // trunc(76.384) = 76, -2 gives 115, -2.5 gives 119, 7.5 gives 41; the fibre end is trunc(25 +
    // 20 × 27.315) = 571.
    EXPECT_EQ(CurveOf(image.Ops), (std::vector<TCanvasOp>{Move(25, 76), Line(571, 115), Line(571, 119), Line(571, 41)}));
    EXPECT_TRUE(Has(image.Ops, Line(571, 99, clSkyBlue)));
    EXPECT_TRUE(Has(image.Ops, Line(25, 41, clSkyBlue)));
    // The sensitivity line: trunc(217 - 117.18 + 30 × 7.812) = trunc(334.18) = 334.
    EXPECT_TRUE(Has(image.Ops, Line(25, 334, clRed)));
    const std::vector<TCanvasOp> texts = TextsOf(image.Ops);
    EXPECT_EQ(texts.at(0), Text(602, 114, "L[km]"));
    // "0" at 31 here, not at 26 as in the main window.
    const std::vector<TCanvasOp> kilometres(texts.begin() + 2, texts.begin() + 7);
    // Each label sits 5 pixels left of its tick, e.g. tick trunc(25 + 5 × 27.315) = 161 and label
    // 156.
    EXPECT_EQ(kilometres, (std::vector<TCanvasOp>{Text(31, 100, "0"), Text(156, 100, "5"), Text(293, 100, "10"),
                                                  Text(429, 100, "15"), Text(566, 100, "20")}));
    // Kilometre ticks run from y 97 to 102 across the axis at 99.
    for (int x : {161, 298, 434, 571}) {
        EXPECT_TRUE(Has(image.Ops, Move(x, 97))) << x;
        EXPECT_TRUE(Has(image.Ops, Line(x, 102))) << x;
    }
    // One tick per 10 dB from +10 down to -40, e.g. -40 dB gives trunc(217 - 117.18 + 312.48) =
    // 412.
    EXPECT_EQ(TickYsEndingAt(image.Ops, 28), (std::vector<int>{412, 334, 256, 177, 99, 21}));
}

struct ZoomCase {
    const char* Name;
    void (*Draw)(const TStringGrid&, TImage&, const TGraphTarget&, double*);
    const TGraphTarget* Target;
    TZoomState* State;
    const char* Length;
    const char* Pmd;
    const char* Cd;  // with a spectral width of 2 nm
    // The state values expected after drawing; YScalePerPs is in pixels per picosecond.
    double XScale, YScalePerPs, YOffset;
};

class ZoomNanoseconds : public testing::TestWithParam<ZoomCase> {};

// The ticks use pixels per ns; afterwards the window again holds pixels per ps.
TEST_P(ZoomNanoseconds, ScaleStateBackInPicoseconds)
{
    const ZoomCase& c = GetParam();
    RouteBuilder route;
    // A route with one loss-free fibre, so only the case's length, PMD and CD decide the scales.
    route.Source("3", "2").Fibre(c.Length, "0", c.Pmd, c.Cd).Detector();
    *c.State = {};
    RecordedImage image(W, H);
    c.Draw(route.GridRef(), *image, *c.Target, nullptr);
    EXPECT_NEAR(c.State->XScale, c.XScale, 1e-12);
    // A tighter tolerance, as pixels per picosecond are only about 0.2 here.
    EXPECT_NEAR(c.State->YScale, c.YScalePerPs, 1e-15);
    EXPECT_NEAR(c.State->YOffset, c.YOffset, 1e-12);
    EXPECT_EQ(c.State->ImageHeight, H);
    EXPECT_TRUE(c.State->InNanoseconds);
    // The second text written is the value caption, showing that the ticks were drawn in
    // nanoseconds.
    EXPECT_EQ(TextsOf(image.Ops).at(1), Text(35, 3, "t[ns]"));
    const std::vector<TCanvasOp> curve = CurveOf(image.Ops);
    EXPECT_EQ(curve.front(), Move(30, 385));
    EXPECT_EQ(curve.back(), Line(571, 48));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ZoomNanoseconds,
    testing::Values(
        // 602 x 0.9 / 50; 434 x 0.775 / 1700; 1700 x YScale x 0.5.
        ZoomCase{"Dispersion", DrawDispersionGraph, &DispersionZoomTarget, &DispersionZoomState, "50", "0,1", "17",
                 10.836, 434 * 0.775 / 1700, 168.175},
        // 602 x 0.9 / 1; 434 x 0.775 / 1500.
        ZoomCase{"Pmd", DrawPmdGraph, &PmdZoomTarget, &PmdZoomState, "1", "1500", "17",
                 541.8, 434 * 0.775 / 1500, 168.175}),
    [](const auto& info) { return std::string(info.param.Name); });
