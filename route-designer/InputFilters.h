#pragma once
// The character filters of the numeric edits. They drop what cannot belong to a
// number typed with the decimal comma; they do not check that a number results.
#include <cstddef>
#include <string>

// A filtered text has room for this many characters; the rest is cut off.
constexpr std::size_t FilteredTextCapacity = 31;

// The component editor's numeric fields: digits, every comma, and the minus signs
// in front of the first comma.
std::string ComponentNumberFilter(const std::string& text);
// The fibre-length dialog's length: digits and the first comma only.
std::string FibreLengthFilter(const std::string& text);
