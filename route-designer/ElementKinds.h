#pragma once
// The five element kinds of a route, in the order of the catalogue's kind index.
#include <array>
#include <cstdint>
#include <string>

constexpr int ElementKindCount = 5;

// 0 "Zdroj", 1 "Vlákno", 2 "Detektor", 3 "Konektor", 4 "Zesilovač".
extern const std::array<std::string, ElementKindCount> ElementKinds;

// The kind text of a kind index; an index outside the list gives an empty text.
const std::string& KindText(std::int32_t index);
