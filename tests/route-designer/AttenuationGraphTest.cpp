#include "GraphTestSupport.h"
#include "route-designer/AttenuationGraph.h"
#include "route-designer/GraphFrame.h"
#include "vcl/Exceptions.h"
#include <gtest/gtest.h>

namespace {

// The main window's att image.
constexpr int W = 313, H = 273;

std::vector<TCanvasOp> Draw(RouteBuilder& route, double* atEnd = nullptr)
{
    RecordedImage image(W, H);
    DrawAttenuationGraph(route.GridRef(), *image, AttenuationTarget, atEnd);
    return image.Ops;
}

} // namespace

// XScale = 288 x 0.85 / 20 as the float 12.2399997711..., YScale = 273 x 0.9 / 50 = 4.914,
// YOffset = -30 x 4.914 x 0.5 = -73.71, so the axis lies at trunc(136 - 73.71) = 62.
TEST(AttenuationGraph, SampleRouteDrawsEveryOperationInOrder)
{
    RouteBuilder route = SampleRoute();
    double atEnd = 0;
    const std::vector<TCanvasOp> expected = {
        Fill(W, H), Pen(clBlack),
        Move(25, 0), Line(25, H), Move(0, 62), Line(W, 62),
        Text(283, 77, "L[km]"), Text(30, 3, "A[dB]"),
        // Levels 3, -2, -2.5, 7.5: a slope over the fibre, a drop, a rise.
        Move(25, 47), Line(269, 72), Line(269, 74), Line(269, 25),
        Pen(clSkyBlue), Line(269, 62, clSkyBlue), Move(269, 25), Line(25, 25, clSkyBlue), Move(269, 25),
        // Sensitivity -30 at trunc(136 + 147.42 - 73.71) = 209.
        Pen(clGreen), Line(269, 209, clGreen), Pen(clRed), Move(W, 209), Line(25, 209, clRed),
        Pen(clBlack), Text(26, 63, "0"),
        Text(81, 63, "5"), Move(86, 60), Line(86, 65),
        Text(142, 63, "10"), Move(147, 60), Line(147, 65),
        Text(203, 63, "15"), Move(208, 60), Line(208, 65),
        Text(264, 63, "20"), Move(269, 60), Line(269, 65),
        // Bounds -40 and 10; Y(v) = 62.29 - 4.914 v.
        Text(0, 252, "-40"), Move(23, 258), Line(28, 258),
        Text(0, 203, "-30"), Move(23, 209), Line(28, 209),
        Text(0, 154, "-20"), Move(23, 160), Line(28, 160),
        Text(0, 105, "-10"), Move(23, 111), Line(28, 111),
        Text(0, 56, "0"), Move(23, 62), Line(28, 62),
        Text(0, 7, "10"), Move(23, 13), Line(28, 13),
    };
    EXPECT_EQ(Draw(route, &atEnd), expected);
    EXPECT_NEAR(atEnd, 7.5, 1e-12);
}

TEST(AttenuationGraph, SampleRouteOnTheBitmap)
{
    RouteBuilder route = SampleRoute();
    RecordedImage image(W, H);
    DrawAttenuationGraph(route.GridRef(), *image, AttenuationTarget, nullptr);
    // The x axis is black between the value ticks and the right edge.
    for (int x = 30; x < W; ++x)
        ASSERT_EQ(image.Pixel(x, 62), clBlack) << "x " << x;
    // A value tick covers its start pixel and not its end pixel.
    EXPECT_EQ(image.Pixel(23, 258), clBlack);
    EXPECT_EQ(image.Pixel(27, 258), clBlack);
    EXPECT_EQ(image.Pixel(28, 258), clWhite);
    // The red line runs from the right edge to the axis; the value tick -30 is drawn over it.
    EXPECT_EQ(image.Pixel(W - 1, 209), clRed);
    EXPECT_EQ(image.Pixel(28, 209), clRed);
    EXPECT_EQ(image.Pixel(27, 209), clBlack);
    // The horizontal guide at the level of the curve end, the green drop over the vertical one.
    EXPECT_EQ(image.Pixel(100, 25), clSkyBlue);
    EXPECT_EQ(image.Pixel(269, 40), clGreen);
    EXPECT_EQ(image.Colours(), (std::set<TColor>{clWhite, clBlack, clSkyBlue, clGreen, clRed}));
}

struct BoundsCase {
    const char* Name;
    RouteBuilder (*Route)();
    std::vector<std::string> ValueLabels;  // from min to max every 10
};

class AttenuationBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(AttenuationBounds, LabelsEveryTenFromMinToMax)
{
    RouteBuilder route = GetParam().Route();
    EXPECT_EQ(LabelsAt(Draw(route), 0), GetParam().ValueLabels);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AttenuationBounds,
    testing::Values(
        // max 7.5 -> 10, min -30 -> -40.
        BoundsCase{"SampleRoute", SampleRoute, {"-40", "-30", "-20", "-10", "0", "10"}},
        // max 2 -> 10, min -5 -> -10.
        BoundsCase{"HighTwoLowMinusFive",
                   [] { RouteBuilder r; r.Source("2").Fibre("10", "7").Detector("-5"); return r; },
                   {"-10", "0", "10"}},
        // max -15 -> 0, min -40 -> -50.
        BoundsCase{"SourceMinusFifteen",
                   [] { RouteBuilder r; r.Source("-15").Fibre("10", "10").Detector("-40"); return r; },
                   {"-50", "-40", "-30", "-20", "-10", "0"}},
        // max 10 -> 20, min -30 -> -40: a bound on a multiple of ten still gets a step beyond.
        BoundsCase{"MaxOnMultipleOfTen",
                   [] { RouteBuilder r; r.Source("10").Fibre("10", "5").Detector("-30"); return r; },
                   {"-40", "-30", "-20", "-10", "0", "10", "20"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Levels at the end of the 32-bit range: the ticks stop at max instead of wrapping
// round past it (a gain of two thousand million dB reaches there).
TEST(AttenuationValueTicks, EndPastTheThirtyTwoBitRange)
{
    RecordedImage image(W, H);
    TGraphFrame frame(*image, AttenuationTarget);
    const double min = 2147483630, max = 2147483660;  // 2^31 - 18 and 2^31 + 12
    frame.SetYScale(max, min);
    DrawAttenuationValueTicks(frame, min, max);
    EXPECT_EQ(LabelsAt(image.Ops, 0),
              (std::vector<std::string>{"2147483630", "2147483640", "2147483650", "2147483660"}));
}

struct KilometreCase {
    const char* Name;
    const char* Length;
    std::vector<std::string> Labels;  // the kilometre labels after "0"
};

class KilometreTicks : public testing::TestWithParam<KilometreCase> {};

TEST_P(KilometreTicks, StepFollowsTheTotalStrictly)
{
    RouteBuilder route;
    route.Source("3").Fibre(GetParam().Length, "1").Detector("-30");
    // The labels under the axis at y 63, without the "0".
    std::vector<std::string> labels;
    for (const TCanvasOp& op : TextsOf(Draw(route)))
        if (op.Y == 63 && op.X != 26)
            labels.push_back(op.Text);
    EXPECT_EQ(labels, GetParam().Labels);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, KilometreTicks,
    testing::Values(KilometreCase{"Twenty", "20", {"5", "10", "15", "20"}},
                    KilometreCase{"TwentyAndAHalf", "20,5", {"10", "20", "30"}},
                    KilometreCase{"Hundred", "100", {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
                    KilometreCase{"HundredAndAHalf", "100,5", {"25", "50", "75", "100", "125"}},
                    KilometreCase{"TwoHundredFiftyAndAHalf", "250,5", {"50", "100", "150", "200", "250", "300"}},
                    KilometreCase{"FiveHundredAndAHalf", "500,5", {"100", "200", "300", "400", "500", "600"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// "L[km]" sits above the axis only when YOffset is greater than 0.
struct CaptionCase {
    const char* Name;
    const char* SourceLevel;
    const char* Sensitivity;
    TCanvasOp Caption;
};

class DistanceCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(DistanceCaption, SideOfTheAxis)
{
    RouteBuilder route;
    route.Source(GetParam().SourceLevel).Fibre("10", "0").Detector(GetParam().Sensitivity);
    EXPECT_EQ(TextsOf(Draw(route)).at(0), GetParam().Caption);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, DistanceCaption,
    testing::Values(
        // Bounds 10 and -10: YOffset exactly 0, the axis on 136, the caption below at 151.
        CaptionCase{"OffsetZero", "0", "-5", Text(283, 151, "L[km]")},
        // Bounds 20 and -10: YOffset = 10 x 273 x 0.9 / 30 x 0.5 = 40.95, axis 176.95, above at 161.
        CaptionCase{"OffsetPositive", "15", "-5", Text(283, 161, "L[km]")},
        // The sample route's bounds 10 and -40: YOffset -73.71, below at trunc(77.29).
        CaptionCase{"OffsetNegative", "3", "-30", Text(283, 77, "L[km]")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AttenuationGraph, ConnectorRightAfterTheSourceDropsAtTheAxis)
{
    RouteBuilder route;
    route.Source("3").Connector("2").Fibre("20", "5").Detector("-30");
    const std::vector<TCanvasOp> curve = CurveOf(Draw(route));
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[0].X, 25);
    EXPECT_EQ(curve[1].Op, TCanvasOp::LineTo);
    EXPECT_EQ(curve[1].X, 25);
    EXPECT_GT(curve[1].Y, curve[0].Y);
}

// 288 x 0.85 / 15.3 is 15.99999999999999822 as a double but exactly 16 as the float the
// main window keeps, so every kilometre label and tick lands one pixel further right.
TEST(AttenuationGraph, KilometreTicksUseTheFloatScale)
{
    RouteBuilder route;
    route.Source("3").Fibre("15,3", "1").Detector("-30");
    const std::vector<TCanvasOp> ops = Draw(route);
    std::vector<int> labelXs;
    for (const TCanvasOp& op : TextsOf(ops))
        if (op.X != 0 && (op.Text == "5" || op.Text == "10" || op.Text == "15" || op.Text == "20"))
            labelXs.push_back(op.X);
    // The kilometre labels at 20 + 16 n; the value labels stand at x 0.
    EXPECT_EQ(labelXs, (std::vector<int>{100, 180, 260, 340}));
    EXPECT_EQ(TickYsEndingAt(ops, 345).size(), 1u);
}
