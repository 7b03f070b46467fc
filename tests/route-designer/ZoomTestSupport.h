#pragma once
// A started program whose directory holds the folder "Protokol", with routes opened
// from route files and drawn through the main window's command.
#include "GraphTestSupport.h"
#include "LurixFixture.h"
#include "route-designer/GraphTarget.h"
#include "route-designer/Unit1.h"
#include "route-designer/Unit6.h"
#include "route-designer/Unit7.h"
#include "route-designer/Unit8.h"
#include "vcl/Cp1250.h"
#include <filesystem>
#include <optional>

class ZoomTest : public LurixTest {
protected:
    // The scales are globals of the program: each case starts from a fresh program.
    ZoomTest() { AttenuationZoomState = DispersionZoomState = PmdZoomState = TZoomState{}; }
    ~ZoomTest() override { AttenuationZoomState = DispersionZoomState = PmdZoomState = TZoomState{}; }

    void SetUp() override
    {
        Start();
        // The program's directory differs from the working directory.
        Application->SetExeName(PathOf("bin/Lurix"));
        std::filesystem::create_directories(PathOf("bin/Protokol"));
    }

    std::string PicturePath(const std::string& name) const { return PathOf("bin/Protokol/" + name); }
    std::string PictureFile(const std::string& name) const { return Env.ReadFile("bin/Protokol/" + name); }

    // Writes the route as a route file and opens it through the main window's button.
    void Open(RouteBuilder& route)
    {
        Env.WriteFile("route.trasa", RouteFileOfGrid(route.GridRef()));
        OpenRoute("route.trasa");
    }
    void Draw() { Form1->ToolButton11->UserClick(); }

    std::vector<bool> Buttons() const
    {
        return {Form1->SpeedButton2->Enabled(), Form1->SpeedButton3->Enabled(), Form1->SpeedButton4->Enabled(),
                Form1->ToolButton7->Enabled()};
    }
};

inline std::optional<QImage> Snapshot(TImage* image)
{
    if (image->Picture().Empty())
        return std::nullopt;
    return image->Picture().Bitmap()->Image;
}

inline const std::set<TColor> FiveColours{clWhite, clBlack, clSkyBlue, clGreen, clRed};

inline std::set<TColor> ColoursOf(const QImage& image)
{
    std::set<TColor> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(RgbToColor(image.pixel(x, y)));
    return colours;
}

// A zoom window with its button on the main window.
struct ZoomWindow {
    TForm* Form;
    TImage* Image;
    TStatusBar* Bar;
    TSpeedButton* Button;
};

inline ZoomWindow Attenuation() { return {Form6, Form6->utlum, Form6->StatusBar1, Form1->SpeedButton2}; }
inline ZoomWindow Dispersion() { return {Form7, Form7->chrom, Form7->StatusBar1, Form1->SpeedButton3}; }
inline ZoomWindow Pmd() { return {Form8, Form8->vid, Form8->StatusBar1, Form1->SpeedButton4}; }

inline std::vector<std::optional<QImage>> MainPictures()
{
    return {Snapshot(Form1->att), Snapshot(Form1->Image2), Snapshot(Form1->Image3)};
}

inline std::vector<std::optional<QImage>> ZoomPictures()
{
    return {Snapshot(Form6->utlum), Snapshot(Form7->chrom), Snapshot(Form8->vid)};
}
