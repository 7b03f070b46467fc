// The logo that the build puts into the protocol folder beside the route designer.
#include "vcl/GuiSupport.h"
#include "vcl/testing/ScriptedUser.h"
#include <QImage>
#include <cstdlib>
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
