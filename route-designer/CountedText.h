#pragma once
// A text field of the record files: a length byte and 255 bytes of code page 1250.
#include <string>

struct TCountedText {
    static constexpr int Capacity = 255;
    // Bytes[0] is the length; the bytes after the text carry no meaning.
    unsigned char Bytes[Capacity + 1];

    // The text in UTF-8; only as many bytes as the length says count.
    std::string Text() const;
    // Stores the text in code page 1250, cut to its first 255 bytes; the rest is zeroed.
    void SetText(const std::string& utf8);
};
static_assert(sizeof(TCountedText) == 256);
