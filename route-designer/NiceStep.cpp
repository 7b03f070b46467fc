#include "route-designer/NiceStep.h"

#include "route-designer/GraphFrame.h"
#include "vcl/Conversions.h"
#include "vcl/FloatMath.h"
#include <cstdint>

void DrawNiceValueTicks(TGraphFrame& frame, double max, double min)
{
    double step = 1;
    double r = StoreDouble((static_cast<long double>(max) - min) * 0.1L);
    // Each pass stores r as a double, so a range that only ever grows ends in the
    // store's overflow check rather than in an endless loop.
    if (r >= 1) {
        while (r > 5) {
            r = StoreDouble(r * 0.1L);
            step = StoreDouble(step * 10.0L);
        }
    } else {
        while (r < 0.5) {
            r = StoreDouble(r * 10.0L);
            step = StoreDouble(step * 0.1L);
        }
    }
    const long double q = FDiv(static_cast<long double>(max) - min, step);
    if (q > 15)
        step = StoreDouble(step * 5.0L);
    else if (q < 5)
        step = StoreDouble(step * 0.2L);

    if (min != 0)
        min = StoreDouble(static_cast<long double>(Trunc32(FDiv(min, step))) * step - step);
    max = StoreDouble(static_cast<long double>(Trunc32(FDiv(max, step))) * step + step);

    // The pixel counter drops the fraction of a step at every pass, so the loop may
    // write labels beyond max; the canvas clips those above the image.
    std::int32_t k = 0;
    std::int32_t p = Trunc32(static_cast<long double>(min) * frame.YScale);
    while (static_cast<long double>(max) * frame.YScale >= p) {
        const double v = StoreDouble(static_cast<long double>(k) * step + min);
        ++k;
        frame.DrawValueTick(v, FloatToStr(v));
        p = Trunc32(p + static_cast<long double>(step) * frame.YScale);
    }
}
