#pragma once
// The statistical PMDq evaluation: the RMS value of every 20 of the 26 measured
// values, their histogram in steps of 0.01 and the most frequent step.
// It knows nothing of the window; the caller converts the texts and shows results.
#include <array>
#include <cstdint>
#include <vector>

constexpr int MeasuredValueCount = 26;
constexpr int SubsetSize = 20;
constexpr int SubsetCount = 230230;  // 20-element subsets of 26 values
// The most bins the histogram will hold (40 MB of counts); a wider span is refused.
constexpr std::int64_t MaxBinCount = 10'000'000;

using TMeasuredValues = std::array<double, MeasuredValueCount>;
// Value numbers of one subset, 0-based and strictly increasing.
using TCombinationIndex = std::array<int, SubsetSize>;

// The first subset in enumeration order: values 0 to 19.
TCombinationIndex FirstCombination();
// Steps to the next subset in lexicographic order; false after the last one.
bool NextCombination(TCombinationIndex& c);

// Each subset's sum of squares in enumeration order, as its running double sum ends.
// The plain way sums all 20 squares of every subset; the fast way keeps the
// partial sums that subsets share, so the additions and their results are the same.
std::vector<double> SubsetSumsPlain(const TMeasuredValues& values);
std::vector<double> SubsetSumsFast(const TMeasuredValues& values);

// Each subset's RMS value rounded to 0.01, in enumeration order. Both raise
// EOverflow when a sum of squares exceeds the double range, and EInvalidOp when
// an RMS value has more hundredths than 64 bits hold.
std::vector<double> SubsetRmsPlain(const TMeasuredValues& values);
std::vector<double> SubsetRmsFast(const TMeasuredValues& values);

enum class TStatisticsStatus { Ok, SpanTooLarge };

struct TStatistics {
    TStatisticsStatus Status = TStatisticsStatus::Ok;
    double Min = 0, Max = 0;
    std::int64_t Lo = 0;  // Min in whole hundredths: bin 0
    std::vector<std::int32_t> BinCounts;  // empty when the span is refused
    std::int32_t Highest = 0;
    int Mode = 0;  // the lowest bin of the highest count
    double PMDq = 0;
};

enum class TSumMethod { Fast, Plain };
// Subsets, range, bins, mode and PMDq; both methods give the same results. A span of
// more than MaxBinCount bins from Min to Max gives Status SpanTooLarge with Min and
// Max only: no bins and no PMDq.
// EOverflow and EInvalidOp as the subset RMS values.
TStatistics EvaluateStatistics(const TMeasuredValues& values, TSumMethod method = TSumMethod::Fast);
