#pragma once
// A started calculator in a temporary working directory, driven by a scripted user
// who also notes what a watched field held whenever a box came up.
#include "pmd-calculator/Unit1.h"
#include "vcl/testing/ScriptedUser.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

int WinMain();

class RecordingUser : public ScriptedUser {
public:
    std::function<std::string()> Watch;
    std::vector<std::string> SeenAtBox;
    int ShowBox(const TBoxRequest& box) override
    {
        if (Watch)
            SeenAtBox.push_back(Watch());
        return ScriptedUser::ShowBox(box);
    }
};

struct PolmeraFixture : ::testing::Test {
    TestEnvironment env;
    // Replaces the environment's own user as the application's interaction.
    RecordingUser user;

    // A small bitmap with one red pixel at (3, 4), so a test can tell it was loaded.
    void WritePicture() const
    {
        std::filesystem::create_directories(env.Dir() + "/Obrazky");
        TBitmap picture(29, 20);
        picture.Canvas()->SetPixel(3, 4, clRed);
        picture.SaveToFile(env.Dir() + "/Obrazky/g1.bmp");
    }

    // The program's own start-up with the picture in place.
    void StartWithPicture()
    {
        WritePicture();
        ASSERT_EQ(WinMain(), 0);
        ASSERT_NE(Form1, nullptr);
    }

    // One cell typed as the user does: the editor's text, then the editor closes.
    static void Type(TStringGrid* grid, int col, int row, const std::string& text)
    {
        grid->UserEditCell(col, row, text);
        grid->UserEndEdit();
    }

    static std::vector<std::string> Row(const TStringGrid* grid, int row, int cols)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < cols; ++c)
            cells.push_back(grid->Cell(c, row));
        return cells;
    }
};
