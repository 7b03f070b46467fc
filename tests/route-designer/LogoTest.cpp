// The logo that the build puts into the protocol folder beside the route designer.
#include "vcl/GuiSupport.h"
#include "vcl/testing/ScriptedUser.h"
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

int RunMakeLogo(const std::string& path)
{
    return std::system(("'" + std::string(MAKE_LOGO) + "' '" + path + "'").c_str());
}

} // namespace

TEST(ProtocolLogo, IsAGifOfTwoColoursThatBrowsersAndQtRead)
{
    TestEnvironment env;
    const std::string path = env.Dir() + "/QEN.gif";
    ASSERT_EQ(RunMakeLogo(path), 0);

    EnsureGuiApplication();
    QImage logo(QString::fromStdString(path), "GIF");
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(96, 48));
    std::set<QRgb> colours;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            colours.insert(logo.pixel(x, y) & 0xFFFFFF);
    // The dark blue ground, and the letters in white.
    EXPECT_EQ(colours, (std::set<QRgb>{0x123A6B, 0xFFFFFF}));
    EXPECT_EQ(logo.pixel(0, 0) & 0xFFFFFF, 0x123A6Bu);
    EXPECT_EQ(logo.pixel(95, 47) & 0xFFFFFF, 0x123A6Bu);
}

TEST(ProtocolLogo, ALogoAlreadyThereIsKept)
{
    TestEnvironment env;
    env.WriteFile("QEN.gif", "the lab's own");
    ASSERT_EQ(RunMakeLogo(env.Dir() + "/QEN.gif"), 0);
    EXPECT_EQ(env.ReadFile("QEN.gif"), "the lab's own");
}

TEST(ProtocolLogo, ARunThatCannotWriteLeavesNoLogoBehind)
{
    TestEnvironment env;
    // No file may grow past 0 bytes; the write fails with EFBIG instead of a signal.
    const std::string command = "ulimit -f 0; trap '' XFSZ; exec '" + std::string(MAKE_LOGO) + "' '" +
                                env.Dir() + "/QEN.gif' 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(env.Exists("QEN.gif"));
    // Nor a temporary file beside it.
    EXPECT_TRUE(std::filesystem::is_empty(env.Dir()));

    // The next run, which can write, makes the logo.
    ASSERT_EQ(RunMakeLogo(env.Dir() + "/QEN.gif"), 0);
    EXPECT_EQ(env.ReadFile("QEN.gif").substr(0, 6), "GIF89a");
}
