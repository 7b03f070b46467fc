#include "pmd-calculator/Statistics.h"

#include "vcl/Conversions.h"
#include "vcl/FloatMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int LastStart = MeasuredValueCount - SubsetSize;  // position j runs from j to j + 6

// A value's square, formed in extended precision like the sum it goes into. It is
// formed anew each time: that is cheaper than loading a kept extended value.
inline long double Square(double value)
{
    return static_cast<long double>(value) * value;
}

// One step of the running sum: added in extended precision, stored as a double.
inline double AddSquare(double sum, long double square)
{
    return static_cast<double>(sum + square);
}

// sqrt(sum / 20) in extended precision, handed to the shared rounding to 0.01,
// whose parameter is a double: the root is rounded to a double on the way in.
inline double RoundedRms(double sum)
{
    if (!std::isfinite(sum))
        FCheck(sum);  // a sum beyond the double range: EOverflow
    const long double root = std::sqrt(static_cast<long double>(sum) / 20.0L);
    return RoundTo(static_cast<double>(root), -2);
}

// An RMS value in whole hundredths, rounded half to even on the extended product.
// The rounding to 0.01 refuses what does not fit 64 bits, and so does this.
inline std::int64_t WholeHundredths(double rms)
{
    return Trunc64(std::rint(static_cast<long double>(rms) * 100.0L));
}

// Steps the first `size` positions of a subset to the next one in lexicographic
// order; returns the first position that changed, or -1 after the last one.
inline int StepCombination(TCombinationIndex& c, int size)
{
    int j = size - 1;
    while (j >= 0 && c[j] == j + LastStart)
        --j;
    if (j < 0)
        return -1;
    ++c[j];
    for (int k = j + 1; k < size; ++k)
        c[k] = c[k - 1] + 1;
    return j;
}

// RoundedRms is a non-decreasing step function of the sum, as each of its steps
// (division, root, rounding to a double, rounding to 0.01) keeps the order: a sum
// that lies between two sums with the same result has that result too. The cache
// keeps, per step of 0.01, the range of sums seen to give it, so most subsets need
// no root and no rounding. A hit is exact by that argument; an estimate only picks
// the entry, and a wrong pick is a miss.
class TRmsCache {
public:
    TRmsCache() = default;
    TRmsCache(const TRmsCache&) = delete;
    TRmsCache& operator=(const TRmsCache&) = delete;

    bool Find(double sum, double& rms, std::int64_t& hundredths)
    {
        // Neighbouring subsets often share their step: the last one found goes first.
        if (!(sum >= Last->Lo && sum <= Last->Hi)) {
            const double estimate = std::sqrt(sum * 0.05) * 100.0;
            if (!(estimate < MaxCachedHundredths))
                return false;
            const auto key = static_cast<std::int64_t>(estimate + 0.5);
            const TEntry& e = Entries[key & Mask];
            if (e.Key != key || sum < e.Lo || sum > e.Hi)
                return false;
            Last = &e;
        }
        rms = Last->Rms;
        hundredths = Last->Key;
        return true;
    }

    void Add(double sum, double rms, std::int64_t hundredths)
    {
        if (hundredths < 0 || hundredths >= MaxCachedHundredths)
            return;  // the estimate would not find it
        TEntry& e = Entries[hundredths & Mask];
        if (e.Key == hundredths && e.Rms == rms) {
            e.Lo = std::min(e.Lo, sum);
            e.Hi = std::max(e.Hi, sum);
        } else {
            e = TEntry{hundredths, sum, sum, rms};
        }
    }

private:
    static constexpr double MaxCachedHundredths = 1e15;
    static constexpr std::int64_t Mask = 4095;
    struct TEntry {
        std::int64_t Key = -1;
        double Lo = 1, Hi = 0, Rms = 0;  // empty: no sum lies in it
    };
    std::vector<TEntry> Entries = std::vector<TEntry>(Mask + 1);
    const TEntry* Last = &Entries[0];
};

// The subsets are taken as a head of the first 14 positions and a tail of the last
// six. Heads run in lexicographic order with their running sums kept per position:
// a step to the next head changes a suffix of it, so only the sums from the first
// changed position on are formed again. A tail is any six of the values after the
// head; its sums are formed level by level over a fixed shape, each level from the
// one before, so the additions are independent of each other and are the same
// additions, in the same order per subset, as summing each subset in full.
constexpr int TailSize = 6;
constexpr int HeadSize = SubsetSize - TailSize;
constexpr int MaxTailValues = MeasuredValueCount - HeadSize;  // after the smallest head

// One level of the tails: for each prefix, the prefix one shorter that it extends
// and its last value, counted from the first value after the head.
struct TTailLevel {
    std::vector<std::uint16_t> Parent;
    std::vector<std::uint8_t> Offset;
};
using TTailShape = std::array<TTailLevel, TailSize>;

// The tails over `available` values, prefixes in lexicographic order per level;
// a prefix is kept only when enough values remain to complete it.
TTailShape MakeTailShape(int available)
{
    TTailShape shape;
    for (int o = 0; o <= available - TailSize; ++o) {
        shape[0].Parent.push_back(0);
        shape[0].Offset.push_back(static_cast<std::uint8_t>(o));
    }
    for (int l = 1; l < TailSize; ++l) {
        const int lastOffset = available - TailSize + l;
        for (std::size_t i = 0; i < shape[l - 1].Offset.size(); ++i)
            for (int o = shape[l - 1].Offset[i] + 1; o <= lastOffset; ++o) {
                shape[l].Parent.push_back(static_cast<std::uint16_t>(i));
                shape[l].Offset.push_back(static_cast<std::uint8_t>(o));
            }
    }
    return shape;
}

// Shapes by the head's last value: the tail has MaxTailValues - slack values.
const std::array<TTailShape, LastStart + 1>& TailShapes()
{
    static const auto shapes = [] {
        std::array<TTailShape, LastStart + 1> s;
        for (int slack = 0; slack <= LastStart; ++slack)
            s[slack] = MakeTailShape(MaxTailValues - slack);
        return s;
    }();
    return shapes;
}

// Visits every subset's sum of squares in enumeration order.
template <class Visit>
void ForEachSubsetSum(const TMeasuredValues& values, Visit&& visit)
{
    const auto& shapes = TailShapes();
    constexpr std::size_t MaxLevelSize = 924;  // tails of six among 12 values
    std::array<double, MaxLevelSize> levelA{}, levelB{};

    TCombinationIndex c = FirstCombination();
    std::array<double, HeadSize + 1> prefix{};
    for (int k = 0; k < HeadSize; ++k)
        prefix[k + 1] = AddSquare(prefix[k], Square(values[c[k]]));

    for (;;) {
        const int slack = c[HeadSize - 1] - (HeadSize - 1);
        const TTailShape& shape = shapes[slack];
        const double* tail = values.data() + c[HeadSize - 1] + 1;
        double* from = levelA.data();
        double* to = levelB.data();
        for (std::size_t i = 0; i < shape[0].Offset.size(); ++i)
            from[i] = AddSquare(prefix[HeadSize], Square(tail[shape[0].Offset[i]]));
        for (int l = 1; l < TailSize - 1; ++l) {
            const TTailLevel& level = shape[l];
            for (std::size_t i = 0; i < level.Offset.size(); ++i)
                to[i] = AddSquare(from[level.Parent[i]], Square(tail[level.Offset[i]]));
            std::swap(from, to);
        }
        const TTailLevel& leaves = shape[TailSize - 1];
        for (std::size_t i = 0; i < leaves.Offset.size(); ++i)
            visit(AddSquare(from[leaves.Parent[i]], Square(tail[leaves.Offset[i]])));

        const int j = StepCombination(c, HeadSize);
        if (j < 0)
            return;
        for (int k = j; k < HeadSize; ++k)
            prefix[k + 1] = AddSquare(prefix[k], Square(values[c[k]]));
    }
}

// Visits every subset's RMS value in enumeration order with its whole hundredths.
template <class Visit>
void ForEachSubsetRms(const TMeasuredValues& values, Visit&& visit)
{
    TRmsCache cache;
    ForEachSubsetSum(values, [&](double sum) {
        double rms;
        std::int64_t hundredths;
        if (!cache.Find(sum, rms, hundredths)) {
            rms = RoundedRms(sum);
            hundredths = WholeHundredths(rms);
            cache.Add(sum, rms, hundredths);
        }
        visit(rms, hundredths);
    });
}

// Every subset's sum of squares, each summed in full.
template <class Visit>
void ForEachSubsetSumPlain(const TMeasuredValues& values, Visit&& visit)
{
    TCombinationIndex c = FirstCombination();
    do {
        double sum = 0;
        for (int p : c)
            sum = AddSquare(sum, Square(values[p]));
        visit(sum);
    } while (NextCombination(c));
}

// Counts subsets by whole hundredths over a window that grows to the span seen,
// so no RMS value needs keeping. The window keeps spare bins for further growth;
// only the span of the counted values is held against MaxBinCount, as the plain
// evaluation holds it, and a wider one stops the counting.
class TBinCounter {
public:
    void Add(std::int64_t h)
    {
        if (static_cast<std::uint64_t>(h - Base) >= Counts.size() && !Grow(h))
            return;
        ++Counts[h - Base];
        Lo = std::min(Lo, h);
        Hi = std::max(Hi, h);
    }

    bool TooWide() const { return Wide; }
    std::int64_t Lowest() const { return Lo; }

    // The bins from the lowest counted value to the highest.
    std::vector<std::int32_t> Take()
    {
        Counts.erase(Counts.begin(), Counts.begin() + (Lo - Base));
        Counts.resize(Hi - Lo + 1);
        return std::move(Counts);
    }

private:
    bool Grow(std::int64_t h)
    {
        if (Wide)
            return false;
        if (Counts.empty()) {
            Base = h - 32;
            Counts.assign(64, 0);
            return true;
        }
        const std::int64_t lo = std::min(Lo, h);
        const std::int64_t hi = std::max(Hi, h);
        const std::int64_t span = hi - lo + 1;
        if (span > MaxBinCount) {
            Wide = true;
            Counts = {};
            return false;
        }
        // Near the limit the spare bins may not fit: the window then has MaxBinCount
        // bins, which still hold the span.
        const auto size = static_cast<std::int64_t>(Counts.size());
        const std::int64_t newSize = std::min(std::max(2 * size, span + 64), MaxBinCount);
        // The spare bins go to the side that grew; bins outside lo..hi are all empty.
        const std::int64_t newBase = h < Base ? std::min(Base + size, lo + newSize) - newSize
                                              : std::max(Base, hi - newSize + 1);
        std::vector<std::int32_t> counts(newSize, 0);
        std::copy(Counts.begin() + (Lo - Base), Counts.begin() + (Hi - Base + 1), counts.begin() + (Lo - newBase));
        Counts = std::move(counts);
        Base = newBase;
        return true;
    }

    std::int64_t Base = 0;
    std::vector<std::int32_t> Counts;
    // The lowest and the highest value counted.
    std::int64_t Lo = std::numeric_limits<std::int64_t>::max();
    std::int64_t Hi = std::numeric_limits<std::int64_t>::min();
    bool Wide = false;
};

// The mode and PMDq of counted bins.
void FindMode(TStatistics& st)
{
    st.Highest = st.BinCounts[0];
    st.Mode = 0;
    for (std::size_t b = 1; b < st.BinCounts.size(); ++b) {
        if (st.BinCounts[b] > st.Highest) {
            st.Highest = st.BinCounts[b];
            st.Mode = static_cast<int>(b);
        }
    }
    // Formed as the rounding to 0.01 forms its results, so PMDq equals the RMS
    // value of every subset in the modal bin.
    st.PMDq = static_cast<double>((st.Lo + st.Mode) * static_cast<long double>(0.01));
}

TStatistics EvaluatePlain(const TMeasuredValues& values)
{
    const std::vector<double> rms = SubsetRmsPlain(values);
    TStatistics st;
    const auto [minIt, maxIt] = std::minmax_element(rms.begin(), rms.end());
    st.Min = *minIt;
    st.Max = *maxIt;
    const std::int64_t lo = WholeHundredths(st.Min);
    const std::int64_t binCount = WholeHundredths(st.Max) - lo + 1;
    if (binCount > MaxBinCount) {
        st.Status = TStatisticsStatus::SpanTooLarge;
        return st;
    }
    st.Lo = lo;
    st.BinCounts.assign(binCount, 0);
    for (double r : rms)
        ++st.BinCounts[WholeHundredths(r) - st.Lo];
    FindMode(st);
    return st;
}

TStatistics EvaluateFast(const TMeasuredValues& values)
{
    TStatistics st;
    st.Min = std::numeric_limits<double>::infinity();
    st.Max = -st.Min;
    TBinCounter counter;
    ForEachSubsetRms(values, [&](double rms, std::int64_t hundredths) {
        st.Min = std::min(st.Min, rms);
        st.Max = std::max(st.Max, rms);
        counter.Add(hundredths);
    });
    if (counter.TooWide()) {
        st.Status = TStatisticsStatus::SpanTooLarge;
        return st;
    }
    // Hundredths grow with the RMS value, so the extremes share their bins.
    st.Lo = counter.Lowest();
    st.BinCounts = counter.Take();
    FindMode(st);
    return st;
}

} // namespace

TCombinationIndex FirstCombination()
{
    TCombinationIndex c{};
    for (int j = 0; j < SubsetSize; ++j)
        c[j] = j;
    return c;
}

bool NextCombination(TCombinationIndex& c)
{
    return StepCombination(c, SubsetSize) >= 0;
}

std::vector<double> SubsetSumsPlain(const TMeasuredValues& values)
{
    std::vector<double> sums;
    sums.reserve(SubsetCount);
    ForEachSubsetSumPlain(values, [&](double sum) { sums.push_back(sum); });
    return sums;
}

std::vector<double> SubsetSumsFast(const TMeasuredValues& values)
{
    std::vector<double> sums;
    sums.reserve(SubsetCount);
    ForEachSubsetSum(values, [&](double sum) { sums.push_back(sum); });
    return sums;
}

std::vector<double> SubsetRmsPlain(const TMeasuredValues& values)
{
    std::vector<double> rms;
    rms.reserve(SubsetCount);
    ForEachSubsetSumPlain(values, [&](double sum) { rms.push_back(RoundedRms(sum)); });
    return rms;
}

std::vector<double> SubsetRmsFast(const TMeasuredValues& values)
{
    std::vector<double> rms;
    rms.reserve(SubsetCount);
    ForEachSubsetRms(values, [&](double r, std::int64_t) { rms.push_back(r); });
    return rms;
}

TStatistics EvaluateStatistics(const TMeasuredValues& values, TSumMethod method)
{
    return method == TSumMethod::Fast ? EvaluateFast(values) : EvaluatePlain(values);
}
