/*
 * Names the five element kinds and maps a catalogue kind index to its name, with the index range
 * guarded.
 */
#include "route-designer/ElementKinds.h"

const std::array<std::string, ElementKindCount> ElementKinds = {
    "Zdroj", "Vlákno", "Detektor", "Konektor", "Zesilovač",
};

const std::string& KindText(std::int32_t index) {
    static const std::string none;
    if (index < 0 || index >= ElementKindCount) return none;
    return ElementKinds[index];
}
