// The drawing command on the main window: the three graphs in order, their results,
// the buttons, and where each failure stops.
#include "GraphTestSupport.h"
#include "LurixFixture.h"
#include "route-designer/AttenuationGraph.h"
#include "route-designer/DispersionGraphs.h"
#include "route-designer/Graphs.h"
#include "route-designer/Unit1.h"
#include "vcl/Cp1250.h"
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

const std::set<TColor> FiveColours{clWhite, clBlack, clSkyBlue, clGreen, clRed};

std::optional<QImage> Snapshot(TImage* image)
{
    if (image->Picture().Empty())
        return std::nullopt;
    return image->Picture().Bitmap()->Image;
}

std::set<TColor> ColoursOf(const QImage& image)
{
    std::set<TColor> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(RgbToColor(image.pixel(x, y)));
    return colours;
}

class DrawGraphsTest : public LurixTest {
protected:
    void SetUp() override
    {
        Start();
        // Every drawing ends by saving the zoom pictures into the program's "Protokol".
        Application->SetExeName(PathOf("Lurix"));
        std::filesystem::create_directory(PathOf("Protokol"));
    }

    // Writes the route as a route file and opens it through the button.
    void Open(RouteBuilder& route)
    {
        Env.WriteFile("route.trasa", RouteFileOfGrid(route.GridRef()));
        OpenRoute("route.trasa");
    }
    void Draw() { Form1->ToolButton11->UserClick(); }
    std::vector<TImage*> Images() const { return {Form1->att, Form1->Image2, Form1->Image3}; }
    std::vector<std::optional<QImage>> Pictures() const
    {
        std::vector<std::optional<QImage>> pictures;
        for (TImage* image : Images())
            pictures.push_back(Snapshot(image));
        return pictures;
    }
    std::vector<double> Results() const
    {
        return {Form1->AttenuationAtEnd, Form1->DispersionAtEnd, Form1->PmdAtEnd};
    }
    std::vector<bool> Buttons() const
    {
        return {Form1->SpeedButton2->Enabled(), Form1->SpeedButton3->Enabled(), Form1->SpeedButton4->Enabled(),
                Form1->ToolButton7->Enabled()};
    }
};

} // namespace

TEST_F(DrawGraphsTest, DrawsTheThreeGraphsStoresTheResultsAndEnablesTheButtons)
{
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    // 7.5 dB; 20 x 17 x 2 = 680 ps = 0.68 ns; twenty whole kilometres: 0.5 x sqrt 20 ps.
    EXPECT_NEAR(Form1->AttenuationAtEnd, 7.5, 1e-12);
    EXPECT_NEAR(Form1->DispersionAtEnd, 0.68, 1e-12);
    EXPECT_NEAR(Form1->PmdAtEnd, 0.5 * std::sqrt(20.0), 1e-12);
    EXPECT_EQ(Buttons(), std::vector<bool>(4, true));

    // The att axis at y 62, as for the sample route alone.
    TCanvas* canvas = Form1->att->Canvas();
    for (int x = 30; x < 313; ++x)
        ASSERT_EQ(canvas->Pixel(x, 62), clBlack) << "x " << x;
    // Image2 and Image3 hold what their routines draw on an image of their own.
    RecordedImage cd(305, 273), pmd(305, 273);
    DrawDispersionGraph(route.GridRef(), *cd, DispersionTarget, nullptr);
    DrawPmdGraph(route.GridRef(), *pmd, PmdTarget, nullptr);
    EXPECT_TRUE(Snapshot(Form1->Image2) == cd.Image->Picture().Bitmap()->Image);
    EXPECT_TRUE(Snapshot(Form1->Image3) == pmd.Image->Picture().Bitmap()->Image);

    // A saved picture holds only the colours of the drawing.
    EXPECT_EQ(ColoursOf(*Snapshot(Form1->att)), FiveColours);
    for (TImage* image : Images()) {
        image->Picture().SaveToFile(PathOf(image->Name + ".bmp"));
        TBitmap saved;
        saved.LoadFromFile(PathOf(image->Name + ".bmp"));
        const std::set<TColor> colours = ColoursOf(saved.Image);
        EXPECT_TRUE(std::includes(FiveColours.begin(), FiveColours.end(), colours.begin(), colours.end())) << image->Name;
    }
}

TEST_F(DrawGraphsTest, FailureInTheSecondGraphLeavesTheFirstNewAndTheOthersAsTheyWere)
{
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    const auto pictures = Pictures();
    const auto results = Results();

    // A source level of 13 moves the attenuation curve; a spectral width of 0 gives
    // the dispersion graph a range of 0.
    Form1->seznam->SetCell(1, 5, "13");
    Form1->seznam->SetCell(1, 6, "0");
    User.ExpectBox("Floating point division by zero.");
    Draw();

    RecordedImage expectedAtt(313, 273);
    DrawAttenuationGraph(*Form1->seznam, *expectedAtt, AttenuationTarget, nullptr);
    EXPECT_TRUE(Snapshot(Form1->att) == expectedAtt.Image->Picture().Bitmap()->Image);
    EXPECT_FALSE(Snapshot(Form1->att) == pictures[0]);
    EXPECT_NEAR(Form1->AttenuationAtEnd, 17.5, 1e-12);
    EXPECT_TRUE(Snapshot(Form1->Image2) == pictures[1]);
    EXPECT_TRUE(Snapshot(Form1->Image3) == pictures[2]);
    EXPECT_EQ(Form1->DispersionAtEnd, results[1]);
    EXPECT_EQ(Form1->PmdAtEnd, results[2]);
    EXPECT_EQ(Buttons(), std::vector<bool>(4, true));
}

TEST_F(DrawGraphsTest, IncompleteRouteChangesNothingOfTheLastDrawing)
{
    RouteBuilder route = DrawnRoute();
    Open(route);
    Draw();
    const auto pictures = Pictures();
    const auto results = Results();

    Form1->seznam->SetCell(Form1->seznam->ColCount() - 1, 1, "Konektor");
    User.ExpectBox("Trasa není úplná");
    Draw();
    DrawGraphs(Form1);  // the routine checks on its own too
    ASSERT_FALSE(User.Boxes.empty());
    EXPECT_EQ(User.Boxes.back().Text, "Trasa není úplná");
    EXPECT_EQ(User.Boxes.back().Caption, "");
    EXPECT_EQ(User.Boxes.back().Icon(), MB_ICONWARNING);
    EXPECT_EQ(User.Boxes.back().Buttons(), MB_OK);
    EXPECT_EQ(Pictures(), pictures);
    EXPECT_EQ(Results(), results);
    EXPECT_EQ(Buttons(), std::vector<bool>(4, true));
}

struct CommandErrorCase {
    const char* Name;
    std::function<void(RouteBuilder&)> Change;  // applied to the drawn route
    const char* Box;
    int GraphsDrawn;  // att, Image2, Image3 in this order
};

class DrawGraphsError : public DrawGraphsTest, public testing::WithParamInterface<CommandErrorCase> {};

// The first drawing fails: what came before the failing graph is new, the rest is as
// the start left it, and no button is enabled.
TEST_P(DrawGraphsError, StopsAtTheFailingGraph)
{
    const CommandErrorCase& c = GetParam();
    RouteBuilder route;
    c.Change(route);
    Open(route);
    const auto pictures = Pictures();
    User.ExpectBox(c.Box);
    Draw();

    const auto after = Pictures();
    const double defaults[] = {0, 0, 0};
    const auto results = Results();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(Images()[i]->Name);
        if (i < c.GraphsDrawn) {
            EXPECT_FALSE(after[i] == pictures[i]);
        } else {
            EXPECT_TRUE(after[i] == pictures[i]);
            EXPECT_EQ(results[i], defaults[i]);
        }
    }
    if (c.GraphsDrawn >= 1) {
        EXPECT_NE(results[0], 0);
    }
    EXPECT_EQ(Buttons(), std::vector<bool>(4, false));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, DrawGraphsError,
    testing::Values(
        CommandErrorCase{"ConnectorWord",
                         [](RouteBuilder& r) { r.Source("3", "2").Fibre("20", "5").Connector("pět").Detector(); },
                         "'pět' is not a valid floating point value.", 0},
        CommandErrorCase{"NoFibre", [](RouteBuilder& r) { r.Source("3", "2").Connector("1").Detector(); },
                         "Floating point division by zero.", 0},
        CommandErrorCase{"SpectralWidthZero", [](RouteBuilder& r) { r.Source("3", "0").Fibre("20", "5").Detector(); },
                         "Floating point division by zero.", 1},
        CommandErrorCase{"PmdCoefficientZero",
                         [](RouteBuilder& r) { r.Source("3", "2").Fibre("20", "5", "0").Detector(); },
                         "Floating point division by zero.", 2},
        // The PMD curve and its result are drawn and kept before the value ticks overflow.
        CommandErrorCase{"NegativePmd",
                         [](RouteBuilder& r) { r.Source("3", "2").Fibre("20", "5", "-0,5").Detector(); },
                         "Floating point overflow.", 3}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DrawGraphsTest, NegativePmdKeepsItsResult)
{
    RouteBuilder route;
    route.Source("3", "2").Fibre("20", "5", "-0,5").Detector();
    Open(route);
    User.ExpectBox("Floating point overflow.");
    Draw();
    EXPECT_NEAR(Form1->PmdAtEnd, -0.5 * std::sqrt(20.0), 1e-12);
}
