#pragma once
// A text as a canvas writes it, laid out once per font and text: the size of its cell
// and the pixels its glyphs cover there. Laying a text out costs far more than
// setting its pixels, and a graph writes the same labels in the main window and in
// its zoom window, and again at every drawing. Needs a GUI application (GuiSupport.h).
#include "vcl/Graphics.h"
#include <cstdint>
#include <string>
#include <vector>

struct TTextStamp {
    int Width = 0, Height = 0, Ascent = 0;
    // False when the glyphs are not plain one-colour pixels (a font that draws in
    // colours or with soft edges); the text is then drawn afresh every time.
    bool Plain = true;
    // One bit per pixel of the cell, row by row, each row padded to whole bytes.
    std::vector<std::uint8_t> Bits;
    bool Covers(int x, int y) const { return Bits[std::size_t(y) * RowBytes() + x / 8] & (0x80 >> (x % 8)); }
    std::size_t RowBytes() const { return std::size_t(Width + 7) / 8; }
};

// The stamp of the text in the font, laid out on its first use.
const TTextStamp& TextStamp(const TFont& font, const std::string& text);
