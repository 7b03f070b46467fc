/*
 * Decides whether a link carries a bit rate at the evaluated PMDq. The DGD grows with the root of
 * the length and is compared with the rate's row of the limit table, and a failing rate steps down
 * that table. The verdict texts take the longest link and the fallback as ready strings.
 */
#include "pmd-calculator/BitRateVerdict.h"

#include "vcl/FloatMath.h"

long double LinkDgd(long double length, double pmdq)
{
    return FSqrt(length) * static_cast<long double>(pmdq);
}

bool RateMet(long double dgd, int rate)
{
    return dgd < BitRateLimits[rate].MaxDgd;
}

int FallbackRate(long double dgd, int rate)
{
    int j = rate;
    while (j >= 0 && !RateMet(dgd, j))
        --j;
    return j;
}

std::int64_t MaxLinkLength(double pmdq, int rate)
{
    // For 55 Mbps (MaxDgd20 100) at PMDq 0.5 the ratio is 2000 / 0.5 = 4000, so the link may be
    // 16,000,000 km.
    const long double ratio = FDiv(static_cast<long double>(BitRateLimits[rate].MaxDgd20) * 20, pmdq);
    return Trunc64(ratio * ratio);
}

std::string RateMetText(const std::string& lmax)
{
    return "Optické vlákno splňuje zvolenou přenosovou rychlost. Tyto parametry vlákna "
           "umožňují maximální délku spoje " +
           lmax + " km.";
}

std::string RateNotMetText(const std::string& lmax, const std::string& fallback)
{
    // Line feed, then carriage return: the caption keeps this order.
    return "Optické vlákno nesplňuje zvolenou přenosovou rychlost. Snižte buďto délku "
           "vlákna na " +
           lmax + " km,\n\rnebo maximální přenosovou rychlost na " + fallback;
}
