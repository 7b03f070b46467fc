#include "GraphTestSupport.h"
#include "route-designer/DispersionGraphs.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The main window's Image2 and Image3.
constexpr int W = 305, H = 273;

std::vector<TCanvasOp> DrawCd(RouteBuilder& route, double* atEnd = nullptr)
{
    RecordedImage image(W, H);
    DrawDispersionGraph(route.GridRef(), *image, DispersionTarget, atEnd);
    return image.Ops;
}

std::vector<TCanvasOp> DrawPmd(RouteBuilder& route, double* atEnd = nullptr)
{
    RecordedImage image(W, H);
    DrawPmdGraph(route.GridRef(), *image, PmdTarget, atEnd);
    return image.Ops;
}

// Spectral width 2 nm, 50 km with D 17: 1700 ps.
RouteBuilder SingleFibreAboveThousand()
{
    RouteBuilder r;
    r.Source("3", "2").Fibre("50", "5", "0,1", "17").Detector();
    return r;
}

} // namespace

// XScale = 275 x 0.85 / 50 as the float 4.67500019..., YScale = 273 x 0.8 / 1700,
// YOffset 109.2, so the axis lies at 245 and "L[km]" above it at 230.
TEST(DispersionGraph, SingleFibreInNanosecondsDrawsEveryOperationInOrder)
{
    RouteBuilder route = SingleFibreAboveThousand();
    double atEnd = 0;
    const std::vector<TCanvasOp> expected = {
        Fill(W, H), Pen(clBlack),
        Move(30, 0), Line(30, H), Move(0, 245), Line(W, 245),
        Text(275, 230, "L[km]"), Text(35, 3, "t[ns]"),
        Move(30, 245), Line(263, 26),
        Pen(clSkyBlue), Line(263, 245, clSkyBlue), Move(263, 26), Line(30, 26, clSkyBlue), Move(263, 26),
        // 50 km: step 10, labels at trunc(25 + n x 4.675), ticks 5 pixels right of them.
        Pen(clBlack), Text(31, 246, "0"),
        Text(71, 246, "10"), Move(76, 243), Line(76, 248),
        Text(118, 246, "20"), Move(123, 243), Line(123, 248),
        Text(165, 246, "30"), Move(170, 243), Line(170, 248),
        Text(212, 246, "40"), Move(217, 243), Line(217, 248),
        Text(258, 246, "50"), Move(263, 243), Line(263, 248),
        // In ns: r 0.17 -> 1.7 with step 0.1, q 17 > 15 gives 0.5; the pixel counter runs
        // 0, 64, 128, 192, 256 below max x YScale = 256.94; the last tick lies above the image.
        Text(0, 239, "0"), Move(28, 245), Line(33, 245),
        Text(0, 174, "0,5"), Move(28, 180), Line(33, 180),
        Text(0, 110, "1"), Move(28, 116), Line(33, 116),
        Text(0, 46, "1,5"), Move(28, 52), Line(33, 52),
        Text(0, -17, "2"), Move(28, -11), Line(33, -11),
    };
    EXPECT_EQ(DrawCd(route, &atEnd), expected);
    EXPECT_NEAR(atEnd, 1.7, 1e-12);
}

TEST(DispersionGraph, RisingThenFallingStaysInPicoseconds)
{
    // Spectral width 1 nm: 40 km with D 17 gives 680 ps, then 30 km with D -20 gives 80 ps.
    RouteBuilder route;
    route.Source("3", "1").Fibre("40", "0", "0,1", "17").Fibre("30", "0", "0,1", "-20").Detector();
    double atEnd = 0;
    const std::vector<TCanvasOp> ops = DrawCd(route, &atEnd);
    EXPECT_EQ(CurveOf(ops), (std::vector<TCanvasOp>{Move(30, 245), Line(163, 26), Line(263, 219)}));
    EXPECT_EQ(TextsOf(ops).at(1), Text(35, 3, "t[ps]"));
    // Step 100, bounds 0 and 700.
    EXPECT_EQ(LabelsAt(ops, 0), (std::vector<std::string>{"0", "100", "200", "300", "400", "500", "600", "700"}));
    EXPECT_NEAR(atEnd, 0.08, 1e-12);
}

struct UnitCase {
    const char* Name;
    const char* Cd;  // one fibre of 50 km, spectral width 1 nm
    const char* Caption;
    double AtEndNs;
    std::vector<std::string> Labels;
};

class DispersionUnit : public testing::TestWithParam<UnitCase> {};

TEST_P(DispersionUnit, NanosecondsOnlyAboveThousandPicoseconds)
{
    RouteBuilder route;
    route.Source("3", "1").Fibre("50", "0", "0,1", GetParam().Cd).Detector();
    double atEnd = 0;
    const std::vector<TCanvasOp> ops = DrawCd(route, &atEnd);
    EXPECT_EQ(TextsOf(ops).at(1).Text, GetParam().Caption);
    EXPECT_NEAR(atEnd, GetParam().AtEndNs, 1e-12);
    EXPECT_EQ(LabelsAt(ops, 0), GetParam().Labels);
}

INSTANTIATE_TEST_SUITE_P(
    Maxima, DispersionUnit,
    testing::Values(
        // Step 100, bounds 0 and 1100; the counter advances trunc(21.84) = 21 up to 231.
        UnitCase{"ExactlyThousand", "20", "t[ps]", 1.0,
                 {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1100"}},
        // 1000.5 ps: in ns step 0.1, bounds 0 and 1.1.
        UnitCase{"JustAboveThousand", "20,01", "t[ns]", 1.0005,
                 {"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1", "1,1"}},
        // max 0, min -1500: only max decides the unit. Bounds -1600 and 100; the counter
        // starts at trunc(-232.96) and reaches 7 at the 17th label, then 21 > 14.56.
        UnitCase{"NegativeOnly", "-30", "t[ps]", -1.5,
                 {"-1600", "-1500", "-1400", "-1300", "-1200", "-1100", "-1000", "-900", "-800", "-700",
                  "-600", "-500", "-400", "-300", "-200", "-100", "0"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DispersionGraph, KilometreTickMeetsTheCurveEndOfAChainOfFibres)
{
    RouteBuilder route;
    route.Source("3", "1").Fibre("10").Connector("1").Fibre("10").Detector();
    const std::vector<TCanvasOp> ops = DrawCd(route);
    const int endX = CurveOf(ops).back().X;
    // 20 km: step 5, the last label "20" and its tick.
    const auto texts = TextsOf(ops);
    const auto label = std::find_if(texts.begin(), texts.end(), [](const TCanvasOp& t) { return t.Text == "20"; });
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(label->X, endX - 5);
    EXPECT_NE(std::find(ops.begin(), ops.end(), Move(endX, 243)), ops.end());
}

// XScale 275 x 0.85 / 2.5 = 93.5; max 0.5 x sqrt 2.5, YScale 276.26, YOffset 109.2.
TEST(PmdGraph, FibreOfTwoAndAHalfKilometresStepsBeyondTheImage)
{
    RouteBuilder route;
    route.Source("3").Fibre("2,5", "0", "0,5").Detector();
    double atEnd = 0;
    const std::vector<TCanvasOp> ops = DrawPmd(route, &atEnd);
    const std::vector<TCanvasOp> curve = CurveOf(ops);
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_EQ(curve[0], Move(30, 245));
    // Steps at 123.5, 217 and 310.5, the last one right of the 305-pixel image.
    EXPECT_EQ(curve[1].X, 123);
    EXPECT_EQ(curve[2].X, 217);
    EXPECT_EQ(curve[3].X, 310);
    // Each share counts from the fibre's start: 245.2 - sqrt(j + 1) x 0.5 x 276.26.
    EXPECT_EQ(curve[1].Y, 107);
    EXPECT_EQ(curve[2].Y, 49);
    EXPECT_EQ(curve[3].Y, 5);
    EXPECT_EQ(TextsOf(ops).at(1).Text, "t[ps]");
    // Three whole steps: 0.5 x sqrt 3, above the range maximum.
    EXPECT_NEAR(atEnd, 0.5 * std::sqrt(3.0), 1e-12);
    EXPECT_EQ(LabelsAt(ops, 0), (std::vector<std::string>{"0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8"}));
}

TEST(PmdGraph, PixelCounterWritesLabelsBeyondTheBound)
{
    // 1 km with 14.6: step 1, bounds 0 and 15, but step x YScale = 14.96 advances the
    // counter by 14, so it passes 224 <= 224.38 and writes 0 to 16.
    RouteBuilder route;
    route.Source("3").Fibre("1", "0", "14,6").Detector();
    double atEnd = 0;
    const std::vector<TCanvasOp> ops = DrawPmd(route, &atEnd);
    std::vector<std::string> expected;
    for (int v = 0; v <= 16; ++v)
        expected.push_back(std::to_string(v));
    EXPECT_EQ(LabelsAt(ops, 0), expected);
    // Y(16) - 6 = -0.14 truncates toward zero, not down.
    EXPECT_EQ(TextsOf(ops).back(), Text(0, 0, "16"));
    EXPECT_EQ(TickYsEndingAt(ops, 33).back(), 5);
    EXPECT_NEAR(atEnd, 14.6, 1e-12);
}

struct StepCase {
    const char* Name;
    std::vector<const char*> Lengths;  // fibres with P 0.5, a connector between each
    std::size_t Steps;
    double AtEnd;  // the shares add up: 0.5 x sqrt(steps) per fibre
};

class PmdSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PmdSteps, WholeKilometresPerFibre)
{
    RouteBuilder route;
    route.Source("3");
    for (const char* length : GetParam().Lengths)
        route.Fibre(length, "0", "0,5").Connector("1");
    route.Detector();
    double atEnd = 0;
    const std::vector<TCanvasOp> curve = CurveOf(DrawPmd(route, &atEnd));
    EXPECT_EQ(curve.size() - 1, GetParam().Steps);
    EXPECT_NEAR(atEnd, GetParam().AtEnd, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PmdSteps,
    testing::Values(StepCase{"FifthOfAKilometre", {"0,2"}, 1, 0.5},
                    StepCase{"TwoAndAHalf", {"2,5"}, 3, 0.5 * std::sqrt(3.0)},
                    StepCase{"ZeroLengthBetweenTwo", {"1", "0", "1"}, 2, 1.0},
                    StepCase{"SharesAddLinearly", {"4", "9"}, 13, 0.5 * 2 + 0.5 * 3}),
    [](const auto& info) { return std::string(info.param.Name); });
