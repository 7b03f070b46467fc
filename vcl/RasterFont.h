#pragma once
// The Qt font that lays out and draws a class-library font. Canvases and memos share
// it, so a memo's lines are measured with the same glyphs a canvas draws.
#include "vcl/Graphics.h"
#include <QFont>

// Sets bold, italic, underline and strike-out from the class library's style bits.
void ApplyFontStyle(QFont& font, unsigned style);

// Pixel-sized at 96 dpi and without antialiasing; needs a GUI application (GuiSupport.h).
QFont RasterFont(const TFont& f);
