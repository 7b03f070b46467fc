#include "route-designer/CountedText.h"
#include "vcl/Cp1250.h"
#include <algorithm>
#include <cstring>

std::string TCountedText::Text() const {
    return Cp1250ToUtf8(std::string(reinterpret_cast<const char*>(Bytes + 1), Bytes[0]));
}

void TCountedText::SetText(const std::string& utf8) {
    // The cut counts code page 1250 bytes, so it never splits a character.
    std::string bytes = Utf8ToCp1250(utf8);
    std::size_t length = std::min<std::size_t>(bytes.size(), Capacity);
    std::memset(Bytes, 0, sizeof Bytes);
    Bytes[0] = static_cast<unsigned char>(length);
    std::memcpy(Bytes + 1, bytes.data(), length);
}
