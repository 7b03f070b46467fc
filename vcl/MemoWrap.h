#pragma once
// Where a memo breaks its text into the lines it shows. Knows nothing of editing.
#include "vcl/Graphics.h"
#include <cstddef>
#include <string>
#include <vector>

// One line as the memo shows it: its bytes in the memo's text and whether a line
// end of the text (CR LF) follows it; a line that the word wrap ended has none.
struct TMemoLine {
    std::size_t Start = 0;
    std::size_t Length = 0;
    bool HardBreak = false;
    bool operator==(const TMemoLine&) const = default;
};

// Breaks a text whose line ends are CR LF into the lines a memo shows when a line may
// take width pixels in the font: at a word boundary where one fits, else inside the
// word. Blanks that end a line stay on it. A width of 0 or less breaks only at the
// line ends. A text that ends with a line end, and an empty text, end with an empty line.
std::vector<TMemoLine> WrapMemoText(const std::string& text, const TFont& font, int width);
