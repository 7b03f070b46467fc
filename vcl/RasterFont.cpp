#include "vcl/RasterFont.h"
#include <algorithm>

void ApplyFontStyle(QFont& font, unsigned style)
{
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    font.setStrikeOut(style & fsStrikeOut);
}

// The class library's default face has no counterpart here; a plain sans-serif stands in.
QFont RasterFont(const TFont& f)
{
    QFont font(f.Name == "MS Sans Serif" ? QStringLiteral("DejaVu Sans") : QString::fromStdString(f.Name));
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    // Points at 96 dpi, rounded as the platform does: 8 pt is 11 pixels.
    font.setPixelSize(std::max(1, (f.Size * 96 + 36) / 72));
    ApplyFontStyle(font, f.Style);
    return font;
}
