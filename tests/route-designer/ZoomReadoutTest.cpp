// The pointer's coordinates in the zoom windows' status bars.
#include "ZoomTestSupport.h"
#include "route-designer/Unit6.h"
#include "route-designer/Unit7.h"
#include "route-designer/Unit8.h"
#include "route-designer/ZoomWindow.h"

namespace {

const std::string Prefix = "Souřadnice  X:";

using ZoomReadoutTest = ZoomTest;

} // namespace

struct ReadoutCase {
    const char* Name;
    TZoomState State;
    int OriginX;
    TPoint Pointer;
    std::optional<std::string> Text;  // without the prefix
};

class ZoomReadout : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ZoomReadout, Text)
{
    const ReadoutCase& c = GetParam();
    const std::optional<std::string> text = ZoomReadoutText(c.State, c.OriginX, c.Pointer.X, c.Pointer.Y);
    if (c.Text)
        EXPECT_EQ(text, Prefix + *c.Text);
    else
        EXPECT_EQ(text, std::nullopt);
}

// With 4 pixels per km, one pixel per unit and no offset, the pointer 8 pixels to
// the right of the axis reads 2 km and the middle line (y 217 of 434) the value 0.
INSTANTIATE_TEST_SUITE_P(
    States, ZoomReadout,
    testing::Values(
        // q = 10 / 4 = 2.5: an exact half goes down.
        ReadoutCase{"HalfGoesDown", {4, 1, 0, 434, false}, 25, {35, 217}, "2, Y:0"},
        ReadoutCase{"NegativeHalfGoesDown", {4, 1, 0, 434, false}, 25, {15, 217}, "-3, Y:0"},  // q = -2.5
        ReadoutCase{"AboveHalfGoesUp", {4, 1, 0, 434, false}, 25, {36, 217}, "3, Y:0"},        // q = 2.75
        ReadoutCase{"BelowHalfGoesDown", {4, 1, 0, 434, false}, 25, {34, 217}, "2, Y:0"},      // q = 2.25
        ReadoutCase{"NegativeAboveHalf", {4, 1, 0, 434, false}, 25, {16, 217}, "-2, Y:0"},     // q = -2.25
        ReadoutCase{"NegativeBelowHalf", {4, 1, 0, 434, false}, 25, {14, 217}, "-3, Y:0"},     // q = -2.75
        ReadoutCase{"OriginOfTheDispersionWindows", {4, 1, 0, 434, false}, 30, {30, 217}, "0, Y:0"},
        // d = 434 - 0 - 217 = 217 pixels above the middle line: 21700 hundredths.
        ReadoutCase{"TopRow", {4, 1, 0, 434, false}, 25, {25, 0}, "0, Y:217"},
        // An odd height: d = 433 - 0 - 216.
        ReadoutCase{"OddImageHeight", {4, 1, 0, 433, false}, 25, {25, 0}, "0, Y:217"},
        // (0 - 0.375) x 100 = -37.5 hundredths, truncated toward zero.
        ReadoutCase{"ValueTruncatedTowardZero", {4, 1, -0.375, 434, false}, 25, {25, 217}, "0, Y:-0,37"},
        // (100 + 208.640625) x 100 / 0.25 = 123456.25: 1234.56 ps, or 1.23 ns truncated.
        ReadoutCase{"Picoseconds", {4, 0.25, 208.640625, 434, false}, 30, {30, 117}, "0, Y:1234,56"},
        ReadoutCase{"Nanoseconds", {4, 0.25, 208.640625, 434, true}, 30, {30, 117}, "0, Y:1,23"},
        // (200 - 508.640625) x 400 = -123456.25: -1.23 ns, the division truncating toward zero.
        ReadoutCase{"NegativeNanoseconds", {4, 0.25, -508.640625, 434, true}, 30, {30, 17}, "0, Y:-1,23"},
        // Kilometres and values past the 32-bit range: the scales are powers of two,
        // so q and the value are exact (q = -1 x 2^32, 21700 x 2^30 hundredths).
        ReadoutCase{"KilometreBeyondThirtyTwoBits", {0x1p-32, 1, 0, 434, false}, 25, {24, 217}, "-4294967296, Y:0"},
        ReadoutCase{"ValueBeyondThirtyTwoBits", {4, 0x1p-30, 0, 434, false}, 25, {25, 0}, "0, Y:233001975808"},
        // Past the 64-bit range the read-out stops at its ends instead of failing.
        ReadoutCase{"KilometreAtTheTopOfSixtyFourBits", {1e-300, 1, 0, 434, false}, 25, {26, 217},
                    "9223372036854775807, Y:0"},
        ReadoutCase{"KilometreAtTheBottomOfSixtyFourBits", {1e-300, 1, 0, 434, false}, 25, {24, 217},
                    "-9223372036854775808, Y:0"},
        // Scales of 0 are those of a window not drawn yet: no read-out instead of an error.
        ReadoutCase{"NotDrawn", {}, 25, {100, 100}, std::nullopt},
        ReadoutCase{"NoValueScale", {4, 0, 0, 434, false}, 25, {100, 100}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

struct PointerCase {
    TPoint Pointer;
    const char* Text;  // without the prefix
};

// The sample route: XScale 27.315, YScale 7.812, YOffset -117.18, the axis at y 99.
TEST_F(ZoomReadoutTest, AttenuationWindowReadsTheSampleRoute)
{
    RouteBuilder route = SampleRoute();
    Open(route);
    Draw();

    const PointerCase cases[] = {
        {{298, 60}, "10, Y:5,09"},    // q 9.9945; (157 - 117.18) x 100 / 7.812 = 509.7
        {{25, 99}, "0, Y:0,1"},       // the row 99 lies 0.82 pixels above the exact axis
        {{0, 99}, "-1, Y:0,1"},       // left of the axis: q -0.915
        {{571, 41}, "20, Y:7,52"},    // the curve end at 7.5 dB
        {{571, 334}, "20, Y:-29,97"}, // the sensitivity line at -30 dB
        {{38, 217}, "0, Y:-15"},      // q 0.476; the middle line lies at -15 dB
        {{39, 217}, "1, Y:-15"},      // q 0.513
        {{631, 433}, "22, Y:-42,64"}, // the bottom right pixel
    };
    std::vector<std::string> texts;
    User.ExpectModal("Form6", [&](TForm&) {
        for (const PointerCase& c : cases) {
            Form6->utlum->UserMouseMove(c.Pointer.X, c.Pointer.Y);
            texts.push_back(Form6->StatusBar1->SimpleText());
        }
    });
    Form1->SpeedButton2->UserClick();

    ASSERT_EQ(texts.size(), std::size(cases));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], Prefix + cases[i].Text) << cases[i].Pointer.X << ", " << cases[i].Pointer.Y;
}

// Empty until the pointer first moves over the image, then kept from one showing to
// the next until it moves again; each window keeps its own.
TEST_F(ZoomReadoutTest, TextStaysUntilTheNextMovement)
{
    RouteBuilder route = SampleRoute();
    Open(route);
    Draw();

    std::string beforeMove;
    User.ExpectModal("Form6", [&](TForm&) {
        beforeMove = Form6->StatusBar1->SimpleText();
        Form6->utlum->UserMouseMove(298, 60);
    });
    Form1->SpeedButton2->UserClick();
    EXPECT_EQ(beforeMove, "");

    std::string reopened, moved;
    User.ExpectModal("Form6", [&](TForm&) {
        reopened = Form6->StatusBar1->SimpleText();
        Form6->utlum->UserMouseMove(25, 99);
        moved = Form6->StatusBar1->SimpleText();
    });
    Form1->SpeedButton2->UserClick();
    EXPECT_EQ(reopened, Prefix + "10, Y:5,09");
    EXPECT_EQ(moved, Prefix + "0, Y:0,1");
    EXPECT_EQ(Form6->StatusBar1->SimpleText(), Prefix + "0, Y:0,1");
    EXPECT_EQ(Form7->StatusBar1->SimpleText(), "");
    EXPECT_EQ(Form8->StatusBar1->SimpleText(), "");
}

// No window is shown before its first drawing; should its handler run all the same,
// it must not turn the zero scales into an error box.
TEST_F(ZoomReadoutTest, HandlersBeforeAnyDrawingShowNothing)
{
    Application->RunUserEvent([] {
        Form6->utlumMouseMove(Form6->utlum, 0, 300, 60);
        Form7->chromMouseMove(Form7->chrom, 0, 300, 60);
        Form8->vidMouseMove(Form8->vid, 0, 300, 60);
    });
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(Form6->StatusBar1->SimpleText(), "");
    EXPECT_EQ(Form7->StatusBar1->SimpleText(), "");
    EXPECT_EQ(Form8->StatusBar1->SimpleText(), "");
}

// A fibre of -1173170317312,125 km makes q = 1 / XScale fall just below -2^31 at the
// pixel right of the axis, where the nearest kilometre lies one further down. Its
// route cannot be drawn as a whole, but opened after a drawing, the zoom button
// still draws its attenuation graph.
TEST_F(ZoomReadoutTest, AbsurdLengthReadsWithoutOverflow)
{
    RouteBuilder sample = SampleRoute();
    Open(sample);
    Draw();
    RouteBuilder route;
    route.Source("0").Fibre("-1173170317312,125").Detector("-30");
    User.ExpectBox("Tímto vymažete stávající optickou trasu a načtete novou ze souboru, opravdu chcete pokračovat ?",
                   IDYES);
    Open(route);
    User.Boxes.clear();

    std::string text;
    User.ExpectModal("Form6", [&](TForm&) {
        Form6->utlum->UserMouseMove(26, 217);
        text = Form6->StatusBar1->SimpleText();
    });
    Form1->SpeedButton2->UserClick();
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_EQ(text, Prefix + "-2147483649, Y:-15");
}
