/*
 * Escapes text for the protocol page in one pass: the five markup characters become references,
 * and each multibyte UTF-8 sequence is gathered whole and copied unchanged unless it decodes to a
 * code point the code page lacks, which then becomes a decimal reference.
 */
#include "route-designer/HtmlText.h"
#include "vcl/Cp1250.h"
#include <cstdint>

namespace {

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The code point of a well-formed UTF-8 sequence, or 0.
char32_t CodePoint(const std::string& seq) {
    const auto b0 = static_cast<unsigned char>(seq[0]);
    const std::size_t n = seq.size();
    if (n == 2 && b0 >= 0xC2 && b0 < 0xE0) return char32_t(b0 & 0x1F) << 6 | (seq[1] & 0x3F);
    if (n == 3 && b0 >= 0xE0 && b0 < 0xF0) {
        char32_t c = char32_t(b0 & 0x0F) << 12 | char32_t(seq[1] & 0x3F) << 6 | (seq[2] & 0x3F);
        // Overlong forms below 0x800 and the surrogate range give 0; the bytes E2 86 92 give 2<<12
        // | 6<<6 | 0x12 = 8594.
        return c >= 0x800 && (c < 0xD800 || c > 0xDFFF) ? c : 0;
    }
    if (n == 4 && b0 >= 0xF0 && b0 < 0xF5) {
        char32_t c = char32_t(b0 & 0x07) << 18 | char32_t(seq[1] & 0x3F) << 12 | char32_t(seq[2] & 0x3F) << 6 |
                     (seq[3] & 0x3F);
        return c >= 0x10000 && c <= 0x10FFFF ? c : 0;
    }
    return 0;
}

}  // namespace

std::string HtmlText(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char ch = utf8[i];
        switch (ch) {
        case '&': out += "&amp;"; ++i; continue;
        case '<': out += "&lt;"; ++i; continue;
        case '>': out += "&gt;"; ++i; continue;
        case '"': out += "&quot;"; ++i; continue;
        case '\'': out += "&#39;"; ++i; continue;
        default: break;
        }
        // A sequence runs from this byte through every continuation byte after it, so even a
        // malformed run is taken as one unit.
        std::size_t next = i + 1;
        while (next < utf8.size() && Continuation(static_cast<unsigned char>(utf8[next]))) ++next;
        const std::string seq = utf8.substr(i, next - i);
        i = next;
        if (seq.size() == 1) {
            out += seq;
            continue;
        }
        // A 0 here marks an invalid sequence, which is copied unchanged below.
        const char32_t c = CodePoint(seq);
        // Only what the code page cannot hold gets a reference; Czech letters stay letters.
        if (c != 0 && Utf8ToCp1250(seq) == "?")
            out += "&#" + std::to_string(std::uint32_t(c)) + ";";
        else
            out += seq;
    }
    return out;
}
