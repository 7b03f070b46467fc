#pragma once
// The histogram picture of the statistical evaluation, drawn at the size it is
// shown at, so its memory does not depend on the span or the counts.
#include "vcl/Graphics.h"

#include <cstdint>
#include <memory>
#include <vector>

// The area of the histogram image.
constexpr int HistogramWidth = 593;
constexpr int HistogramHeight = 353;

// One blue bar per bin from the bottom, the modal bar red, on white: each bin gets
// the columns that one pixel per bin stretched over the width would give it, and a
// bar's height is its share of the highest count. A bin that holds subsets shows
// at least one pixel wide and high; several bins in one column show the tallest.
std::unique_ptr<TBitmap> DrawHistogram(const std::vector<std::int32_t>& binCounts, int mode,
                                       std::int32_t highest, int width = HistogramWidth,
                                       int height = HistogramHeight);
