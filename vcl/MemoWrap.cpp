/*
 * Breaks memo text into display lines. WrapMemoText splits the text at each CR LF and hands each
 * paragraph to WrapParagraph. WrapParagraph decodes the paragraph to UTF-16 with a table of byte
 * offsets, lets QTextLayout break it at the width, and maps each line's ends back to bytes.
 * HardBreak is set only on the last line of a paragraph that a CR LF follows.
 */
#include "vcl/MemoWrap.h"
#include "vcl/GuiSupport.h"
#include "vcl/RasterFont.h"
#include <QTextLayout>
#include <QTextOption>

namespace {

// The paragraph as UTF-16 for the layout, with the byte offset where each UTF-16 unit
// starts (and one past the end). Decoded by hand so that a malformed byte still maps
// to exactly one unit and the offsets stay exact.
struct Utf16Paragraph {
    QString Text;
    std::vector<std::size_t> ByteAt;
};

Utf16Paragraph Decode(const std::string& s, std::size_t from, std::size_t to)
{
    Utf16Paragraph p;
    std::size_t i = from;
    while (i < to) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t c = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b < 0xF5) {
            // A valid lead byte fixes the sequence length. For C3 A9, need is 2, v starts at 0xC3
            // & 0x1F = 3 and becomes (3 << 6) | 0x29 = 0xE9. A bad or cut-short sequence stays
            // U+FFFD and consumes one byte.
            std::size_t need = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            char32_t v = b & (0x3F >> (need - 1));
            std::size_t k = 1;
            for (; k < need && i + k < to && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; ++k)
                v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            if (k == need) {
                c = v;
                n = need;
            }
        }
        const char32_t units[1] = {c};
        const QString piece = QString::fromUcs4(units, 1);
        // A code point beyond the BMP yields two units, and both map to the same starting byte.
        for (QChar unit : piece) {
            p.Text.append(unit);
            p.ByteAt.push_back(i);
        }
        i += n;
    }
    // This end entry lets a line's one-past-end unit map to a byte offset.
    p.ByteAt.push_back(to);
    return p;
}

// Appends the lines of one paragraph (text[from, to), no line end inside).
void WrapParagraph(const std::string& text, std::size_t from, std::size_t to, const QFont& font, int width,
                   std::vector<TMemoLine>& lines)
{
    // An empty paragraph, or any paragraph when not wrapping, becomes a single line.
    if (from == to || width <= 0) {
        lines.push_back({from, to - from, false});
        return;
    }
    const Utf16Paragraph p = Decode(text, from, to);
    QTextLayout layout(p.Text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const std::size_t start = p.ByteAt[line.textStart()];
        const std::size_t end = p.ByteAt[line.textStart() + line.textLength()];
        lines.push_back({start, end - start, false});
    }
    layout.endLayout();
}

} // namespace

std::vector<TMemoLine> WrapMemoText(const std::string& text, const TFont& font, int width)
{
    QFont qfont;
    // The font, and so the GUI application, is built only when wrapping.
    if (width > 0) {
        EnsureGuiApplication();
        qfont = RasterFont(font);
    }
    std::vector<TMemoLine> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", from);
        // An empty text gives one line {0, 0}. The text a CR LF gives {0, 1} with HardBreak, then
        // an empty {3, 0}.
        WrapParagraph(text, from, end == std::string::npos ? text.size() : end, qfont, width, lines);
        if (end == std::string::npos)
            break;
        lines.back().HardBreak = true;
        from = end + 2;
    }
    return lines;
}
