// The three zoom windows: their layout, their zoom buttons, and the pictures that
// every drawing command saves for the protocol.
#include "ZoomTestSupport.h"
#include <functional>

namespace {

std::vector<TCanvasOp>& Record(TImage* image, std::vector<TCanvasOp>& ops)
{
    image->Canvas()->Recorder = [&ops](const TCanvasOp& op) { ops.push_back(op); };
    return ops;
}

using ZoomWindowsTest = ZoomTest;

} // namespace

struct LayoutCase {
    const char* Name;
    ZoomWindow (*Window)();
    const char* Caption;
    const char* ImageName;
    TPosition Position;
    int Left, Top;  // screen pixels, where the window is placed by its own
};

class ZoomWindowLayout : public ZoomTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ZoomWindowLayout, FixedWindowWithTheImageAboveTheStatusBar)
{
    const LayoutCase& c = GetParam();
    const ZoomWindow w = c.Window();
    EXPECT_EQ(w.Form->Caption(), c.Caption);
    EXPECT_FALSE(w.Form->Visible());
    EXPECT_EQ(w.Form->BorderStyle, bsSingle);
    EXPECT_EQ(w.Form->BorderIcons, unsigned(biSystemMenu | biMinimize));
    EXPECT_EQ(w.Form->ClientWidth(), 632);
    EXPECT_EQ(w.Form->ClientHeight(), 453);
    EXPECT_EQ(w.Form->Position, c.Position);
    if (c.Position == poDesigned) {
        EXPECT_EQ(w.Form->Left(), c.Left);
        EXPECT_EQ(w.Form->Top(), c.Top);
    }

    EXPECT_EQ(w.Bar->Name, "StatusBar1");
    EXPECT_EQ(w.Bar->Align(), alBottom);
    EXPECT_TRUE(w.Bar->SimplePanel);
    EXPECT_EQ(w.Bar->SimpleText(), "");
    EXPECT_EQ((std::vector<int>{w.Bar->Left(), w.Bar->Top(), w.Bar->Width(), w.Bar->Height()}),
              (std::vector<int>{0, 434, 632, 19}));

    EXPECT_EQ(w.Image->Name, c.ImageName);
    EXPECT_EQ(w.Image->Align(), alClient);
    EXPECT_FALSE(w.Image->Stretch);
    EXPECT_EQ((std::vector<int>{w.Image->Left(), w.Image->Top(), w.Image->Width(), w.Image->Height()}),
              (std::vector<int>{0, 0, 632, 434}));
    EXPECT_TRUE(w.Image->Picture().Empty());
    EXPECT_TRUE(bool(w.Image->OnMouseMove));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ZoomWindowLayout,
    testing::Values(LayoutCase{"Attenuation", Attenuation, "Graf útlumu", "utlum", poDefault, 0, 0},
                    LayoutCase{"Dispersion", Dispersion, "Graf chromatické disperze", "chrom", poDesigned, 281, 190},
                    LayoutCase{"Pmd", Pmd, "Graf polarizačně vidové disperze", "vid", poDesigned, 342, 170}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ZoomWindowsTest, DrawingCommandSavesTheThreePicturesWithoutShowingAWindow)
{
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();

    EXPECT_TRUE(User.ModalForms.empty());
    EXPECT_EQ(Buttons(), std::vector<bool>(4, true));
    // In the program's directory, not in the working directory.
    EXPECT_FALSE(Env.Exists("Protokol"));
    const std::pair<const char*, ZoomWindow (*)()> files[] = {
        {"att.bmp", Attenuation}, {"cd.bmp", Dispersion}, {"pmd.bmp", Pmd}};
    for (const auto& [name, window] : files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Env.Exists(std::string("bin/Protokol/") + name));
        EXPECT_EQ(PictureFile(name).substr(0, 2), "BM");
        TBitmap saved;
        saved.LoadFromFile(PicturePath(name));
        EXPECT_EQ(saved.Width(), 632);
        EXPECT_EQ(saved.Height(), 434);
        const std::set<TColor> colours = ColoursOf(saved.Image);
        EXPECT_TRUE(std::includes(FiveColours.begin(), FiveColours.end(), colours.begin(), colours.end()));
        EXPECT_TRUE(saved.Image == Snapshot(window().Image));
    }
    // The attenuation picture uses all five: curve, axes, guides, sensitivity lines.
    TBitmap att;
    att.LoadFromFile(PicturePath("att.bmp"));
    EXPECT_EQ(ColoursOf(att.Image), FiveColours);
}

TEST_F(ZoomWindowsTest, MissingFolderEndsTheFirstDrawingBeforeTheButtons)
{
    std::filesystem::remove(PathOf("bin/Protokol"));
    RouteBuilder route = DrawnRoute();
    Open(route);
    User.ExpectBox("Cannot create file " + PicturePath("att.bmp") + ".");
    Draw();

    EXPECT_EQ(Buttons(), std::vector<bool>(4, false));
    EXPECT_FALSE(Env.Exists("bin/Protokol"));
    // The graphs, their results and the three zoom pictures are new all the same.
    EXPECT_NEAR(Form1->AttenuationAtEnd, 7.5, 1e-12);
    for (const ZoomWindow& w : {Attenuation(), Dispersion(), Pmd()})
        EXPECT_FALSE(w.Image->Picture().Empty()) << w.Image->Name;
}

// A file that cannot be replaced stops the saving there; the buttons keep the state
// of the drawing before.
TEST_F(ZoomWindowsTest, BlockedPictureStopsTheSavingThere)
{
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    const std::string att = PictureFile("att.bmp"), pmd = PictureFile("pmd.bmp");

    std::filesystem::remove(PicturePath("cd.bmp"));
    std::filesystem::create_directory(PicturePath("cd.bmp"));
    Form1->seznam->SetCell(1, 5, "13");  // a source level of 13 moves the attenuation curve
    User.ExpectBox("Cannot create file " + PicturePath("cd.bmp") + ".");
    Draw();

    EXPECT_NE(PictureFile("att.bmp"), att);
    EXPECT_EQ(PictureFile("pmd.bmp"), pmd);
    EXPECT_EQ(Buttons(), std::vector<bool>(4, true));
}

struct ButtonCase {
    const char* Name;
    ZoomWindow (*Window)();
    std::function<void(RouteBuilder&)> Route;  // its fibre in column 2
    const char* FibreLength;  // set after the first drawing, for the route the window shows
    std::vector<TCanvasOp> Curve;
    TPoint Pointer;
    const char* Readout;
};

class ZoomButton : public ZoomTest, public testing::WithParamInterface<ButtonCase> {};

// The button draws the grid as it is now and shows the window; the pictures saved by
// the drawing command and the main window's graphs stay as they were.
TEST_P(ZoomButton, RedrawsFromTheGridAndShowsTheWindowWithoutSaving)
{
    const ButtonCase& c = GetParam();
    RouteBuilder route;
    c.Route(route);
    Open(route);
    Draw();
    const std::string files[] = {PictureFile("att.bmp"), PictureFile("cd.bmp"), PictureFile("pmd.bmp")};
    const auto mainPictures = MainPictures();
    const std::vector<double> results{Form1->AttenuationAtEnd, Form1->DispersionAtEnd, Form1->PmdAtEnd};

    Form1->seznam->SetCell(2, 9, c.FibreLength);
    const ZoomWindow w = c.Window();
    std::vector<TCanvasOp> ops;
    Record(w.Image, ops);
    bool shown = false;
    User.ExpectModal(w.Form->Name, [&](TForm& form) {
        shown = form.Visible();
        w.Image->UserMouseMove(c.Pointer.X, c.Pointer.Y);
    });
    w.Button->UserClick();

    EXPECT_TRUE(shown);
    EXPECT_EQ(User.ModalForms, std::vector<std::string>{w.Form->Name});
    EXPECT_EQ(CurveOf(ops), c.Curve);
    EXPECT_EQ(w.Bar->SimpleText(), c.Readout);
    EXPECT_EQ(PictureFile("att.bmp"), files[0]);
    EXPECT_EQ(PictureFile("cd.bmp"), files[1]);
    EXPECT_EQ(PictureFile("pmd.bmp"), files[2]);
    EXPECT_TRUE(MainPictures() == mainPictures);
    EXPECT_EQ((std::vector<double>{Form1->AttenuationAtEnd, Form1->DispersionAtEnd, Form1->PmdAtEnd}), results);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ZoomButton,
    testing::Values(
        // XScale 607 x 0.9 / 20 = 27.315, YScale 7.812, YOffset -117.18.
        ButtonCase{"Attenuation", Attenuation,
                   [](RouteBuilder& r) { r.Source("3", "2").Fibre("10", "5").Connector("0,5").Amplifier("10").Detector("-30"); },
                   "20", {Move(25, 76), Line(571, 115), Line(571, 119), Line(571, 41)}, {298, 60},
                   "Souřadnice  X:10, Y:5,09"},
        // XScale 602 x 0.9 / 50 = 10.836; 1700 ps, YScale 434 x 0.775 / 1700, YOffset 168.175.
        ButtonCase{"Dispersion", Dispersion,
                   [](RouteBuilder& r) { r.Source("3", "2").Fibre("25", "0", "0,1", "17").Detector(); }, "50",
                   {Move(30, 385), Line(571, 48)}, {571, 48}, "Souřadnice  X:50, Y:1,7"},
        // XScale 541.8; 1500 ps in one whole-kilometre step; the axis and the read-out in ns.
        ButtonCase{"Pmd", Pmd, [](RouteBuilder& r) { r.Source("3", "2").Fibre("2", "0", "1500", "17").Detector(); },
                   "1", {Move(30, 385), Line(571, 48)}, {571, 48}, "Souřadnice  X:1, Y:1,5"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The catalogue window can take every element away after a drawing, which leaves
// the zoom buttons enabled on a grid of two columns.
TEST_F(ZoomWindowsTest, ButtonsOnAnEmptyGridDoNothing)
{
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    const auto before = ZoomPictures();
    Form1->seznam->SetColCount(2);

    for (const ZoomWindow& w : {Attenuation(), Dispersion(), Pmd()}) {
        ASSERT_TRUE(w.Button->Enabled());
        w.Button->UserClick();
    }
    EXPECT_TRUE(User.ModalForms.empty());
    EXPECT_TRUE(User.Boxes.empty());
    EXPECT_TRUE(ZoomPictures() == before);
}

// The detector taken away: the last column, the second fibre, stands for it.
TEST_F(ZoomWindowsTest, ButtonsTakeTheLastColumnAsTheDetector)
{
    RouteBuilder route;
    route.Source("3", "2").Fibre("10", "2", "0,5", "17").Fibre("30", "3", "0,5", "17").Detector();
    Open(route);
    Draw();
    const std::optional<QImage> att = Snapshot(Form6->utlum);
    Form1->seznam->SetColCount(4);  // as the catalogue window's removal of the last element leaves it

    // The second fibre's sensitivity is "-".
    User.ExpectBox("'-' is not a valid floating point value.");
    Form1->SpeedButton2->UserClick();
    EXPECT_TRUE(User.ModalForms.empty());
    EXPECT_TRUE(Snapshot(Form6->utlum) == att);

    // The first fibre alone: 10 km over 541.8 pixels, 340 ps over 336.35 pixels.
    for (const ZoomWindow& w : {Dispersion(), Pmd()}) {
        SCOPED_TRACE(w.Form->Name);
        std::vector<TCanvasOp> ops;
        Record(w.Image, ops);
        User.ExpectModal(w.Form->Name, {});
        w.Button->UserClick();
        const std::vector<TCanvasOp> curve = CurveOf(ops);
        ASSERT_FALSE(curve.empty());
        EXPECT_EQ(curve.front(), Move(30, 385));
        EXPECT_EQ(curve.back(), Line(571, 48));
    }
}

struct ButtonErrorCase {
    const char* Name;
    ZoomWindow (*Window)();
    int Row;  // of the fibre, column 2
    const char* Text;
    const char* Box;
    bool PictureChanges;
};

class ZoomButtonError : public ZoomTest, public testing::WithParamInterface<ButtonErrorCase> {};

TEST_P(ZoomButtonError, ShowsTheBoxAndNoWindow)
{
    const ButtonErrorCase& c = GetParam();
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    const ZoomWindow w = c.Window();
    const std::optional<QImage> before = Snapshot(w.Image);

    Form1->seznam->SetCell(2, c.Row, c.Text);
    User.ExpectBox(c.Box);
    w.Button->UserClick();

    EXPECT_TRUE(User.ModalForms.empty());
    EXPECT_EQ(Snapshot(w.Image) != before, c.PictureChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ZoomButtonError,
    testing::Values(
        ButtonErrorCase{"AttenuationWord", Attenuation, 4, "pět", "'pět' is not a valid floating point value.", false},
        ButtonErrorCase{"AttenuationNoLength", Attenuation, 9, "0", "Floating point division by zero.", false},
        ButtonErrorCase{"DispersionNoLength", Dispersion, 9, "0", "Floating point division by zero.", false},
        ButtonErrorCase{"DispersionNoCoefficient", Dispersion, 8, "0", "Floating point division by zero.", false},
        ButtonErrorCase{"PmdNoCoefficient", Pmd, 7, "0", "Floating point division by zero.", false},
        // The curve is drawn before the value ticks overflow.
        ButtonErrorCase{"PmdNegativeCoefficient", Pmd, 7, "-0,5", "Floating point overflow.", true}),
    [](const auto& info) { return std::string(info.param.Name); });
