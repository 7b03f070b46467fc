/*
 * Converts the class library's text and fonts to Qt's. Multi-line text is normalised to LF line
 * ends. A font name is matched case-insensitively against known faces to choose a generic family
 * and a style hint, and size and style are carried over.
 */
#include "vcl/qt/QtConvert.h"
#include "vcl/RasterFont.h"
#include <QStringList>
#include <algorithm>
#include <cctype>

// Order matters: CR LF is replaced before a lone CR, so it yields one LF and not two. Example:
// "a\r\nb\n\rc\rd" becomes "a\nb\n\rc\rd", then "a\nb\nc\rd", then "a\nb\nc\nd".
QString QtMultiLineText(const std::string& utf8) {
    QString text = QtText(utf8);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The platform's text drawing ends a line once at a line feed followed by a return.
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

static std::string Lower(std::string s) {
    // Casting to unsigned char keeps bytes above 127 in the range tolower accepts.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

QFont QtFont(const TFont& f) {
    static const QStringList sansFamilies = {"Sans Serif"};
    const std::string name = Lower(f.Name);
    QFont font;
    // An empty name counts as one of the sans-serif faces.
    if (name == "ms sans serif" || name == "microsoft sans serif" || name == "ms shell dlg" ||
        name == "ms shell dlg 2" || name == "tahoma" || name == "arial" || name == "verdana" || name.empty()) {
        font.setFamilies(sansFamilies);
        font.setStyleHint(QFont::SansSerif);
    } else if (name == "times new roman" || name == "ms serif") {
        font.setFamilies({"Serif"});
        font.setStyleHint(QFont::Serif);
    } else if (name == "courier new" || name == "courier" || name == "fixedsys") {
        font.setFamilies({"Monospace"});
        font.setStyleHint(QFont::Monospace);
    } else {
        // An unknown face is tried first, with the generic sans-serif family as a fallback.
        font.setFamilies({QtText(f.Name), "Sans Serif"});
        font.setStyleHint(QFont::SansSerif);
    }
    // A size of zero or less becomes 8 points.
    font.setPointSize(f.Size > 0 ? f.Size : 8);
    ApplyFontStyle(font, f.Style);
    return font;
}
