// Routes beyond the bounds of a drawing (fibres of more than 1,000,000 km in all,
// levels beyond +-100,000 dB): the drawing command and the zoom buttons warn at once
// and leave everything as the last drawing left it.
#include "CatalogueFixture.h"
#include "ZoomTestSupport.h"
#include "route-designer/Unit2.h"
#include "route-designer/Unit4.h"
#include "vcl/Windows.h"
#include <filesystem>
#include <functional>

namespace {

const std::string LengthBeyond = "Celková délka vláken přesahuje 1 000 000 km";
const std::string LevelBeyond = "Úroveň signálu přesahuje ±100 000 dB";
const std::string Nines(31, '9');

void ExpectWarning(const std::vector<TShownBox>& boxes, const std::string& text)
{
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Application);
    EXPECT_EQ(boxes[0].Text, text);
    EXPECT_EQ(boxes[0].Caption, "");
    EXPECT_EQ(boxes[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
}

std::vector<std::optional<QImage>> AllPictures()
{
    std::vector<std::optional<QImage>> pictures = MainPictures();
    for (auto& zoom : ZoomPictures())
        pictures.push_back(std::move(zoom));
    return pictures;
}

struct BeyondCase {
    const char* Name;
    int Col, Row;  // the cell of the drawn route that is changed
    const char* Text;
    const std::string* Box;
};

class DrawingBeyondTheBounds : public ZoomTest, public testing::WithParamInterface<BeyondCase> {};

} // namespace

// Everything stays as the last drawing left it: the six pictures, the files in
// "Protokol", the results, the buttons and the zoom windows' scales.
TEST_P(DrawingBeyondTheBounds, CommandWarnsAndChangesNothing)
{
    const BeyondCase& c = GetParam();
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    const auto pictures = AllPictures();
    const std::string files[] = {PictureFile("att.bmp"), PictureFile("cd.bmp"), PictureFile("pmd.bmp")};
    const std::vector<double> results{Form1->AttenuationAtEnd, Form1->DispersionAtEnd, Form1->PmdAtEnd};
    const TZoomState att = AttenuationZoomState;

    Form1->seznam->SetCell(c.Col, c.Row, c.Text);
    User.Boxes.clear();
    User.ExpectBox(*c.Box);
    Draw();

    ExpectWarning(User.Boxes, *c.Box);
    EXPECT_TRUE(AllPictures() == pictures);
    EXPECT_EQ(PictureFile("att.bmp"), files[0]);
    EXPECT_EQ(PictureFile("cd.bmp"), files[1]);
    EXPECT_EQ(PictureFile("pmd.bmp"), files[2]);
    EXPECT_EQ((std::vector<double>{Form1->AttenuationAtEnd, Form1->DispersionAtEnd, Form1->PmdAtEnd}), results);
    EXPECT_EQ(Buttons(), std::vector<bool>(4, true));
    EXPECT_EQ(AttenuationZoomState.XScale, att.XScale);
    EXPECT_EQ(AttenuationZoomState.YScale, att.YScale);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, DrawingBeyondTheBounds,
    testing::Values(BeyondCase{"FibreLength", 2, 9, "1000000,5", &LengthBeyond},
                    BeyondCase{"FibreLengthOfAHeldKey", 2, 9, "9999999999999999999999999999999", &LengthBeyond},
                    BeyondCase{"SourceLevel", 1, 5, "100003", &LevelBeyond},
                    BeyondCase{"AmplifierGain", 4, 5, "1000000", &LevelBeyond},
                    BeyondCase{"Sensitivity", 5, 10, "-2147483640", &LevelBeyond}),
    [](const auto& info) { return std::string(info.param.Name); });

// The first drawing refused: the buttons stay disabled and nothing is saved.
TEST_F(ZoomTest, FirstDrawingBeyondTheBoundsSavesNothing)
{
    RouteBuilder route;
    route.Source("3", "2").Fibre("1E31", "0").Detector();
    Open(route);
    User.ExpectBox(LengthBeyond);
    Draw();
    ExpectWarning(User.Boxes, LengthBeyond);
    EXPECT_EQ(Buttons(), std::vector<bool>(4, false));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("bin/Protokol")));
    for (const auto& picture : AllPictures())
        EXPECT_FALSE(picture.has_value());
}

struct ZoomBeyondCase {
    const char* Name;
    ZoomWindow (*Window)();
    int Col, Row;  // the cell of the drawn route that is changed
    const char* Text;
    const std::string* Box;  // nullptr: the window draws the route all the same
};

class ZoomBeyondTheBounds : public ZoomTest, public testing::WithParamInterface<ZoomBeyondCase> {};

// A zoom window checks what it draws: the dispersion and PMD windows read no level.
TEST_P(ZoomBeyondTheBounds, ButtonWarnsAndShowsNoWindow)
{
    const ZoomBeyondCase& c = GetParam();
    const ZoomWindow w = c.Window();
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    const std::optional<QImage> before = Snapshot(w.Image);
    ASSERT_TRUE(before.has_value());

    Form1->seznam->SetCell(c.Col, c.Row, c.Text);
    User.Boxes.clear();
    if (c.Box)
        User.ExpectBox(*c.Box);
    else
        User.ExpectModal(w.Form->Name, {});
    w.Button->UserClick();

    if (c.Box) {
        ExpectWarning(User.Boxes, *c.Box);
        EXPECT_TRUE(User.ModalForms.empty());
        EXPECT_TRUE(Snapshot(w.Image) == before);
    } else {
        EXPECT_TRUE(User.Boxes.empty());
        EXPECT_EQ(User.ModalForms, std::vector<std::string>{w.Form->Name});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ZoomBeyondTheBounds,
    testing::Values(ZoomBeyondCase{"AttenuationLength", Attenuation, 2, 9, "1000001", &LengthBeyond},
                    ZoomBeyondCase{"AttenuationLevel", Attenuation, 1, 5, "-100001", &LevelBeyond},
                    ZoomBeyondCase{"DispersionLength", Dispersion, 2, 9, "1000001", &LengthBeyond},
                    ZoomBeyondCase{"PmdLength", Pmd, 2, 9, "1000001", &LengthBeyond},
                    ZoomBeyondCase{"DispersionDrawsBeyondTheLevels", Dispersion, 1, 5, "-100001", nullptr},
                    ZoomBeyondCase{"PmdDrawsBeyondTheLevels", Pmd, 1, 5, "-100001", nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

class HeldKeyTest : public CatalogueTest {};

// A key held down in the length dialog fills its 31 characters with nines. The fibre
// has no specific loss, so its loss stays 0 and only its length is beyond.
TEST_F(HeldKeyTest, ThirtyOneNinesTypedIntoTheLengthDialogAreRefusedAtOnce)
{
    StartWith({Source("LD"), Fibre("F", "0"), Detector("PD")});
    Application->SetExeName(PathOf("Lurix"));
    std::filesystem::create_directory(PathOf("Protokol"));
    InCatalogueWindow([&] {
        Choose(Form2->ComboBox1, "LD");
        Form2->SpeedButton1->UserClick();
        User.ExpectModal("Form4", [](TForm&) {
            Form4->Edit1->UserSetText(Nines + "9999");
            EXPECT_EQ(Form4->Edit1->Text(), Nines);
            Form4->Button1->UserClick();
        });
        Choose(Form2->ComboBox2, "F");
        Form2->SpeedButton2->UserClick();
        Choose(Form2->ComboBox3, "PD");
        Form2->SpeedButton3->UserClick();
    });
    ASSERT_TRUE(User.Boxes.empty());
    ASSERT_EQ(Form1->seznam->Cell(2, 9), Nines);

    User.ExpectBox(LengthBeyond);
    Form1->ToolButton11->UserClick();
    ExpectWarning(User.Boxes, LengthBeyond);
    EXPECT_FALSE(Form1->ToolButton7->Enabled());
    EXPECT_TRUE(Form1->att->Picture().Empty());
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("Protokol")));
}
