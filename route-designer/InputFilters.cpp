#include "route-designer/InputFilters.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every kept character is ASCII, so the bytes of a UTF-8 character above 127 all
// drop and no character is split.
std::string Cut(std::string kept) {
    if (kept.size() > FilteredTextCapacity) kept.resize(FilteredTextCapacity);
    return kept;
}

}  // namespace

std::string ComponentNumberFilter(const std::string& text) {
    std::string kept;
    bool commaKept = false;
    for (char c : text) {
        if (IsDigit(c)) {
            kept += c;
        } else if (c == ',') {
            kept += c;
            commaKept = true;
        } else if (c == '-' && !commaKept) {
            kept += c;
        }
    }
    return Cut(std::move(kept));
}

std::string FibreLengthFilter(const std::string& text) {
    std::string kept;
    bool commaKept = false;
    for (char c : text) {
        if (IsDigit(c)) {
            kept += c;
        } else if (c == ',' && !commaKept) {
            kept += c;
            commaKept = true;
        }
    }
    return Cut(std::move(kept));
}
