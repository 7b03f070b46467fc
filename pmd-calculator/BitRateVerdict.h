#pragma once
// Whether a fibre of a given length carries a bit rate at the evaluated PMDq,
// and the longest link the rate allows, and the texts of the verdict.
#include <cstdint>
#include <string>

struct TBitRateLimit {
    double MaxDgd;    // the largest DGD the rate tolerates [ps]
    double MaxDgd20;  // the same divided by 20 [ps]
};

// One row per item of the bit-rate box, in its order (55 Mbps to 40 Gbps).
constexpr int BitRateCount = 7;
inline constexpr TBitRateLimit BitRateLimits[BitRateCount] = {
    {2000, 100}, {640, 32}, {160, 8}, {80, 4}, {40, 2}, {10, 0.5}, {2.5, 0.125},
};

// sqrt(length) * PMDq in extended precision [ps]; EInvalidOp for a negative length.
long double LinkDgd(long double length, double pmdq);
// The rate is met when the DGD stays below its limit.
bool RateMet(long double dgd, int rate);
// The highest rate from the chosen one down that is met; -1 when none is.
int FallbackRate(long double dgd, int rate);
// (MaxDgd20 * 20 / PMDq)^2 in extended precision, truncated toward zero [km].
// EZeroDivide when PMDq is 0; EInvalidOp when the length does not fit 64 bits.
std::int64_t MaxLinkLength(double pmdq, int rate);

// The verdict texts with the longest link and the fallback rate filled in; the
// window starts with placeholders in their place.
std::string RateMetText(const std::string& lmax);
std::string RateNotMetText(const std::string& lmax, const std::string& fallback);
