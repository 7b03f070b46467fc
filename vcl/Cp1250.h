#pragma once
// Code page 1250 at the file boundary. The five bytes that the code page leaves
// undefined map to the C1 controls of the same value, so they survive a round trip.
#include <string>

std::string Cp1250ToUtf8(const std::string& bytes);
// Characters outside the code page become '?'.
std::string Utf8ToCp1250(const std::string& text);
