#pragma once
// Reading a values file: the whole file up to its first zero byte, converted from
// code page 1250. The caller puts the text into the values list, whose line
// splitting takes CR LF, a lone LF and a lone CR as line ends.
#include <optional>
#include <string>

// Nothing when the path names no regular file that can be opened (a folder, a
// device, a pipe), or when the reading fails.
std::optional<std::string> ReadValuesFile(const std::string& path);
