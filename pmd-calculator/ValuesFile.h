#pragma once
// Reading a values file: the whole file up to its first zero byte, converted from
// code page 1250. The caller puts the text into the values list, whose line
// splitting takes CR LF, a lone LF and a lone CR as line ends.
#include <optional>
#include <string>

// Nothing when the file cannot be opened or read.
std::optional<std::string> ReadValuesFile(const std::string& path);
