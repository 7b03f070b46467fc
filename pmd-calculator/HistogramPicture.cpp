#include "pmd-calculator/HistogramPicture.h"

#include <algorithm>

namespace {

struct TColumns {
    int First, Last;  // [First, Last)
};

// The columns that a nearest-pixel stretch of n columns to the width shows bin b
// in. A bin the stretch would skip keeps the column it falls in.
TColumns ColumnsOf(std::int64_t b, std::int64_t n, int width)
{
    const auto first = static_cast<int>((b * width + n - 1) / n);
    const auto last = static_cast<int>(((b + 1) * width + n - 1) / n);
    if (first < last)
        return {first, last};
    return {first - 1, first};
}

// A count's share of the height, rounded down, and never less than one pixel.
int BarHeight(std::int32_t count, std::int32_t highest, int height)
{
    if (count <= 0)
        return 0;
    const auto h = static_cast<int>(std::int64_t(count) * height / highest);
    return std::max(h, 1);
}

} // namespace

std::unique_ptr<TBitmap> DrawHistogram(const std::vector<std::int32_t>& binCounts, int mode,
                                       std::int32_t highest, int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>(width, height);
    const auto n = static_cast<std::int64_t>(binCounts.size());
    if (n == 0 || highest <= 0)
        return bitmap;

    std::vector<int> blue(width, 0);
    for (std::int64_t b = 0; b < n; ++b) {
        const int h = BarHeight(binCounts[b], highest, height);
        if (h == 0)
            continue;
        const TColumns cols = ColumnsOf(b, n, width);
        for (int x = cols.First; x < cols.Last; ++x)
            blue[x] = std::max(blue[x], h);
    }
    // The modal bar goes on last, over whatever shares its columns.
    std::vector<int> red(width, 0);
    const TColumns modal = ColumnsOf(mode, n, width);
    for (int x = modal.First; x < modal.Last; ++x)
        red[x] = BarHeight(binCounts[mode], highest, height);

    const QRgb blueRgb = ColorToRgb(clBlue);
    const QRgb redRgb = ColorToRgb(clRed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap->Image.scanLine(y));
        const int fromBottom = height - y;
        for (int x = 0; x < width; ++x) {
            if (red[x] >= fromBottom)
                line[x] = redRgb;
            else if (blue[x] >= fromBottom)
                line[x] = blueRgb;
        }
    }
    return bitmap;
}
