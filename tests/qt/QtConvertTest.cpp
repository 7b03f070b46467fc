// The values the peers hand to Qt: colours in the class library's byte order, the
// old platform's font names, and texts with their Czech letters and line ends.
#include "vcl/qt/QtConvert.h"
#include <gtest/gtest.h>

namespace {

TEST(QtColor, ReadsTheClassLibrarysBlueGreenRedOrder) {
    struct Case { const char* name; TColor color; QColor expected; };
    const Case cases[] = {
        {"SkyBlueIs0xF0CAA6", clSkyBlue, QColor(166, 202, 240)},
        {"InfoBkIs0xE1FFFF", clInfoBk, QColor(255, 255, 225)},
        {"TealIs0x808000", clTeal, QColor(0, 128, 128)},
        {"PureRedIs0x0000FF", TColor(0x0000FF), QColor(255, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(QtColor(c.color), c.expected) << c.name;
}

TEST(QtFont, MapsTheOldFaceNamesToTheDesktopsFamiliesAtTheSameSize) {
    struct Case { const char* name; const char* face; int size; const char* family; QFont::StyleHint hint; };
    const Case cases[] = {
        {"DialogFaceIsSansSerif", "MS Sans Serif", 8, "Sans Serif", QFont::SansSerif},
        {"ArialIsSansSerif", "Arial", 10, "Sans Serif", QFont::SansSerif},
        {"CourierIsMonospace", "Courier New", 9, "Monospace", QFont::Monospace},
        {"AnyOtherFaceIsAskedForByName", "Symbol", 12, "Symbol", QFont::SansSerif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFont f;
        f.Name = c.face;
        f.Size = c.size;
        QFont font = QtFont(f);
        EXPECT_EQ(font.families().value(0), c.family);
        EXPECT_EQ(font.styleHint(), c.hint);
        EXPECT_EQ(font.pointSize(), c.size);
    }
    TFont styled;
    styled.Style = fsBold | fsItalic | fsUnderline;
    QFont font = QtFont(styled);
    EXPECT_TRUE(font.bold() && font.italic() && font.underline());
    EXPECT_FALSE(font.strikeOut());
}

TEST(QtText, KeepsCzechLettersAndTurnsEveryLineEndIntoLf) {
    EXPECT_EQ(QtText("Přidej/Uprav komponentu"), QString::fromUtf8("Přidej/Uprav komponentu"));
    EXPECT_EQ(QtText("ř").size(), 1) << "one letter, not its two bytes";
    EXPECT_EQ(StdText(QtText("Zesilovač")), "Zesilovač");
    EXPECT_EQ(QtMultiLineText("Tento program vytvořil\r\nVemil\rStrovak\n2007"),
              QString::fromUtf8("Tento program vytvořil\nVemil\nStrovak\n2007"));
    // The calculator's verdict breaks its line with LF CR: one line end, no stray CR.
    EXPECT_EQ(QtMultiLineText("na 369 km,\n\rnebo\r\n\r\nkonec"), QString::fromUtf8("na 369 km,\nnebo\n\nkonec"));
}

}  // namespace
