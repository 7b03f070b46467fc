// The statistical evaluation: subset order, RMS values, bins, PMDq, the bit-rate
// verdict and the histogram picture.
#include "pmd-calculator/BitRateVerdict.h"
#include "pmd-calculator/HistogramPicture.h"
#include "pmd-calculator/Statistics.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace {

TMeasuredValues Filled(double value)
{
    TMeasuredValues v;
    v.fill(value);
    return v;
}

// Runs of equal values in file order: {count, value}, ..., 26 values in all.
TMeasuredValues Runs(std::initializer_list<std::pair<int, double>> runs)
{
    TMeasuredValues v{};
    int k = 0;
    for (const auto& [count, value] : runs)
        for (int i = 0; i < count; ++i)
            v.at(k++) = value;
    EXPECT_EQ(k, MeasuredValueCount);
    return v;
}

// The first `count` values are `first`, the rest `rest`.
TMeasuredValues TwoValued(int count, double first, double rest)
{
    return Runs({{count, first}, {MeasuredValueCount - count, rest}});
}

// Three-decimal values as a values file holds them.
TMeasuredValues RandomValues(unsigned seed, int lowThousandths, int highThousandths)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> thousandths(lowThousandths, highThousandths);
    TMeasuredValues v;
    for (double& x : v)
        x = thousandths(generator) / 1000.0;
    return v;
}

// Values with all 53 bits in use, where every rounding of a square or a sum shows.
TMeasuredValues FullPrecisionValues(unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(0.05, 0.6);
    TMeasuredValues v;
    for (double& x : v)
        x = value(generator);
    return v;
}

// The first subset whose value differs in any bit, or -1.
long FirstDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    for (std::size_t s = 0; s < a.size() && s < b.size(); ++s)
        if (std::memcmp(&a[s], &b[s], sizeof(double)) != 0)
            return static_cast<long>(s);
    return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

TEST(SubsetOrder, LexicographicWithTheEndsAndCountOfTheText)
{
    struct Row {
        const char* Name;
        int Number;
        std::vector<int> Values;  // 1-based value numbers, as the text counts them
    } rows[] = {
        {"First", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"Second", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}},
        {"Eighth", 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}},
        {"Last", SubsetCount - 1, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
    };
    std::map<int, std::vector<int>> seen;
    TCombinationIndex c = FirstCombination();
    int count = 0;
    do {
        for (const Row& row : rows)
            if (row.Number == count)
                for (int p : c)
                    seen[count].push_back(p + 1);
        ++count;
    } while (NextCombination(c));
    EXPECT_EQ(count, 230230);  // 26 choose 20
    for (const Row& row : rows)
        EXPECT_EQ(seen[row.Number], row.Values) << row.Name;
}

TEST(SubsetRms, WholeNumberValuesGiveTheSubsetsOwnRms)
{
    // Value k is k, so a subset's sum of squares is exact: sqrt(sum / 20) by hand.
    TMeasuredValues values;
    for (int k = 0; k < MeasuredValueCount; ++k)
        values[k] = k + 1;
    struct Row {
        const char* Name;
        int Number;
        double Rms;
    } rows[] = {
        {"First", 0, 11.98},              // 1..20: 2870 / 20 = 143.5, root 11.979
        {"Second", 1, 12.06},             // 2870 - 400 + 441 = 2911: root of 145.55 is 12.064
        {"Eighth", 7, 12.14},             // 2870 - 361 + 441 = 2950: root of 147.5 is 12.1450 less a hair
        {"Last", SubsetCount - 1, 17.48}, // 7..26: 6110 / 20 = 305.5, root 17.479
    };
    const std::vector<double> fast = SubsetRmsFast(values);
    const std::vector<double> plain = SubsetRmsPlain(values);
    for (const Row& row : rows) {
        EXPECT_EQ(fast[row.Number], row.Rms) << row.Name;
        EXPECT_EQ(plain[row.Number], row.Rms) << row.Name;
    }
}

TEST(SubsetRms, SharedPartialSumsGiveEverySumAndRmsBitForBit)
{
    struct Row {
        const char* Name;
        TMeasuredValues Values;
    } rows[] = {
        {"ThreeDecimalsSeed1", RandomValues(1, 50, 600)},
        {"ThreeDecimalsSeed2", RandomValues(2, 50, 600)},
        {"ThreeDecimalsSeed3", RandomValues(3, 80, 250)},
        {"ThreeDecimalsWideSpread", RandomValues(4, 1, 30000)},
        {"FullPrecision", FullPrecisionValues(5)},
        // Every RMS value a hair above the half hundredth 0,025.
        {"HalfHundredthsAbove", Filled(0.025)},
        // Every RMS value exactly the half hundredth 0,125.
        {"HalfHundredthsExact", Filled(0.125)},
        // Every root a hair below 0,265 in extended precision, above it as a double.
        {"RootRoundedToDoubleGoesUp", Filled(0.265)},
        {"AllEqual", Filled(0.1)},
        {"Outlier", TwoValued(25, 1, 3000)},
        // 9541850 bins, within the limit; the window grows both ways from the first 170000.
        {"WideSpanWithinTheLimit", Runs({{20, 170000}, {3, 510000}, {3, 0}})},
        // Exactly MaxBinCount bins, the highest value first or last in the file.
        {"SpanAtTheLimitLowFirst", TwoValued(25, 20, 447303)},
        {"SpanAtTheLimitHighFirst", TwoValued(1, 447303, 20)},
        // One bin more than MaxBinCount: both refuse.
        {"SpanJustAboveTheLimit", TwoValued(25, 3, 447227)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(FirstDifference(SubsetSumsFast(row.Values), SubsetSumsPlain(row.Values)), -1);
        EXPECT_EQ(FirstDifference(SubsetRmsFast(row.Values), SubsetRmsPlain(row.Values)), -1);
        const TStatistics fast = EvaluateStatistics(row.Values, TSumMethod::Fast);
        const TStatistics plain = EvaluateStatistics(row.Values, TSumMethod::Plain);
        EXPECT_EQ(fast.Status, plain.Status);
        EXPECT_EQ(fast.Min, plain.Min);
        EXPECT_EQ(fast.Max, plain.Max);
        EXPECT_EQ(fast.Lo, plain.Lo);
        EXPECT_EQ(fast.BinCounts, plain.BinCounts);
        EXPECT_EQ(fast.Mode, plain.Mode);
        EXPECT_EQ(fast.PMDq, plain.PMDq);
    }
}

TEST(Evaluation, BinsModeAndPMDq)
{
    struct Row {
        const char* Name;
        TMeasuredValues Values;
        std::int64_t Lo;
        std::size_t BinCount;
        std::map<int, std::int32_t> Bins;  // every bin not listed is 0
        int Mode;
        double PMDq;
        double Min, Max;
    } rows[] = {
        // Every RMS value is the value itself: one bin of all 230230 subsets.
        {"AllPointOne", Filled(0.1), 10, 1, {{0, 230230}}, 0, 0.1, 0.1, 0.1},
        {"AllPointFive", Filled(0.5), 50, 1, {{0, 230230}}, 0, 0.5, 0.5, 0.5},
        {"AllFiveHundred", Filled(500), 50000, 1, {{0, 230230}}, 0, 500, 500, 500},
        // The twenty squares of 0,265 sum as doubles to a hair below 20 * 0,265^2, and the
        // extended root 0,26499999999999998676 is below 0,265; handed over as a double
        // it is 0,26500000000000001332, the double of 0,265, and goes up.
        {"RootRoundedToDoubleGoesUp", Filled(0.265), 27, 1, {{0, 230230}}, 0, 0.27, 0.27, 0.27},
        // 0,025 is held a hair above it, and so is the root's double: the extended
        // quotient stays above 2,5, where a double one would be 2,5 and go to the even 2.
        {"HalfHundredthAboveGoesUp", Filled(0.025), 3, 1, {{0, 230230}}, 0, 0.03, 0.03, 0.03},
        // The root's double 0,16500000000000000777 is above 0,165: up to 0,17.
        {"HalfHundredthSixteenAndAHalfGoesUp", Filled(0.165), 17, 1, {{0, 230230}}, 0, 0.17, 0.17, 0.17},
        // k of the six 0,527 in a subset: C(20, 20-k) * C(6, k) subsets of RMS
        // sqrt(((20-k) 0,03^2 + k 0,527^2) / 20): 0,03 0,12 0,17 0,21 0,24 0,26 0,29.
        {"BinsOf3And29Hundredths", TwoValued(20, 0.03, 0.527), 3, 27,
         {{0, 1}, {9, 120}, {14, 2850}, {18, 22800}, {21, 72675}, {23, 93024}, {26, 38760}}, 23, 0.26, 0.03, 0.29},
        // k of the nineteen 0,274: 13 and 14 both give C(7,6)C(19,14) = C(7,5)C(19,15) = 81396.
        {"TiedBinsLowerWins", TwoValued(7, 0.05, 0.274), 22, 6,
         {{0, 27132}, {1, 81396}, {2, 81396}, {3, 39900}, {4, 399}, {5, 7}}, 1, 0.23, 0.22, 0.27},
        // C(25,20) subsets of 1 only; C(25,19) with 3000: sqrt((19 + 9e6) / 20) = 670,821.
        {"Outlier", TwoValued(25, 1, 3000), 100, 66983, {{0, 53130}, {66982, 177100}}, 66982, 670.82, 1, 670.82},
        // k of the three 510000 and m of the three 0 in a subset: C(20, 20-k-m) C(3, k) C(3, m)
        // subsets of RMS 170000 sqrt((20 + 8k - m) / 20), the sums exact. From 156732,26
        // (k 0, m 3) to 252150,75 (k 3, m 0); k 2, m 3 and k 3, m 2 tie with 46512.
        {"WideSpanWithinTheLimit", Runs({{20, 170000}, {3, 510000}, {3, 0}}), 15673226, 9541850,
         {{0, 1140}, {454390, 570}, {896324, 60}, {1326774, 1}, {3333352, 14535}, {3709756, 10260},
          {4078989, 1710}, {4441445, 60}, {6163669, 46512}, {6492062, 43605}, {6815660, 10260},
          {7134667, 570}, {8667070, 38760}, {8962114, 46512}, {9253667, 14535}, {9541849, 1140}},
         6163669, 218368.95, 156732.26, 252150.75},
        // C(25,20) subsets of 20 only; C(25,19) with 447303: sqrt((19 * 400 + 447303^2) / 20)
        // = 100019,9934: from 2000 to 10001999 hundredths, exactly MaxBinCount bins.
        {"SpanAtTheLimit", TwoValued(25, 20, 447303), 2000, MaxBinCount, {{0, 53130}, {9999999, 177100}},
         9999999, 100019.99, 20, 100019.99},
        {"SpanAtTheLimitHighFirst", TwoValued(1, 447303, 20), 2000, MaxBinCount, {{0, 53130}, {9999999, 177100}},
         9999999, 100019.99, 20, 100019.99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const TStatistics st = EvaluateStatistics(row.Values);
        ASSERT_EQ(st.Status, TStatisticsStatus::Ok);
        EXPECT_EQ(st.Lo, row.Lo);
        EXPECT_EQ(st.Min, row.Min);
        EXPECT_EQ(st.Max, row.Max);
        ASSERT_EQ(st.BinCounts.size(), row.BinCount);
        std::map<int, std::int32_t> bins;
        for (std::size_t b = 0; b < st.BinCounts.size(); ++b)
            if (st.BinCounts[b] != 0)
                bins[static_cast<int>(b)] = st.BinCounts[b];
        EXPECT_EQ(bins, row.Bins);
        EXPECT_EQ(st.Mode, row.Mode);
        EXPECT_EQ(st.Highest, row.Bins.at(row.Mode));
        EXPECT_EQ(st.PMDq, row.PMDq);
    }
}

TEST(Evaluation, SpanBeyondTheBinsIsRefusedWithoutBins)
{
    struct Row {
        const char* Name;
        TMeasuredValues Values;
    } rows[] = {
        // With 1e6 the RMS reaches sqrt((19 + 1e12) / 20) = 223606,8: 22 million bins.
        {"FarBeyond", TwoValued(25, 1, 1e6)},
        // sqrt((19 * 9 + 447227^2) / 20) = 100002,9974: 300 to 10000300 hundredths,
        // one bin more than MaxBinCount.
        {"OneBinBeyond", TwoValued(25, 3, 447227)},
        {"OneBinBeyondHighFirst", TwoValued(1, 447227, 3)},
    };
    for (const Row& row : rows) {
        for (TSumMethod method : {TSumMethod::Fast, TSumMethod::Plain}) {
            SCOPED_TRACE(std::string(row.Name) + (method == TSumMethod::Fast ? " fast" : " plain"));
            const TStatistics st = EvaluateStatistics(row.Values, method);
            EXPECT_EQ(st.Status, TStatisticsStatus::SpanTooLarge);
            EXPECT_TRUE(st.BinCounts.empty());
        }
    }
}

TEST(Evaluation, SumsBeyondTheDoubleRangeOverflow)
{
    struct Row {
        const char* Name;
        TMeasuredValues Values;
    } rows[] = {
        {"SquareTooLarge", TwoValued(25, 1, 1e155)},  // 1e310 in the first subset with it
        {"SumTooLarge", Filled(1e154)},               // each square fits, two do not
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_THROW(EvaluateStatistics(row.Values, TSumMethod::Fast), EOverflow);
        EXPECT_THROW(EvaluateStatistics(row.Values, TSumMethod::Plain), EOverflow);
    }
}

TEST(BitRate, VerdictFallbackAndLongestLink)
{
    struct Row {
        const char* Name;
        double PMDq;
        long double Length;
        int Rate;
        bool Met;
        int Fallback;
        std::int64_t Lmax;
    } rows[] = {
        // 10 / 0,1 is a hair below 100 with 0,1 held above it: 9999, not 10000.
        {"PointOneTenGbps", 0.1, 10, 5, true, 5, 9999},
        {"PointOne55Mbps", 0.1, 10, 0, true, 0, 399999999},  // one below 2000 / 0,1 squared
        {"PointFive40Gbps", 0.5, 100, 6, false, 5, 25},      // DGD 5 >= 2,5; (2,5 / 0,5)^2
        {"PointFive10Gbps", 0.5, 100, 5, true, 5, 400},      // DGD 5 < 10; (10 / 0,5)^2
        {"DgdOnTheLimitIsNotMet", 0.5, 400, 5, false, 4, 400},
        {"FiveHundredNoRate", 500, 100, 6, false, -1, 0},     // DGD 5000 >= 2000
        {"FiveHundred55Mbps", 500, 100, 0, false, -1, 16},    // (2000 / 500)^2
        {"LengthZeroMeetsAll", 0.1, 0, 6, true, 6, 624},      // 2,5 / 0,1 a hair below 25
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const long double dgd = LinkDgd(row.Length, row.PMDq);
        EXPECT_EQ(RateMet(dgd, row.Rate), row.Met);
        EXPECT_EQ(FallbackRate(dgd, row.Rate), row.Fallback);
        EXPECT_EQ(MaxLinkLength(row.PMDq, row.Rate), row.Lmax);
    }
}

TEST(BitRate, FloatingPointErrorsOfTheSteps)
{
    EXPECT_THROW(LinkDgd(-1, 0.1), EInvalidOp);
    // PMDq 0: the DGD is 0 and meets the rate, then the longest link divides by 0.
    EXPECT_EQ(LinkDgd(10, 0), 0);
    EXPECT_THROW(MaxLinkLength(0, 5), EZeroDivide);
}

// The colour of a picture's pixel as the class library names it.
TColor PixelOf(TBitmap& bitmap, int x, int y)
{
    const QRgb p = bitmap.Image.pixel(x, y);
    return RGBColor(qRed(p), qGreen(p), qBlue(p));
}

TEST(HistogramPicture, AllEqualIsOneFullRedBar)
{
    auto picture = DrawHistogram({230230}, 0, 230230);
    ASSERT_EQ(picture->Width(), HistogramWidth);
    ASSERT_EQ(picture->Height(), HistogramHeight);
    for (int y = 0; y < HistogramHeight; ++y)
        for (int x = 0; x < HistogramWidth; ++x)
            ASSERT_EQ(PixelOf(*picture, x, y), clRed) << x << "," << y;
}

TEST(HistogramPicture, OrdinaryBinsGetTheirStretchedColumns)
{
    // Six bins over 593 columns: bin b from ceil(593 b / 6), as one pixel per bin stretched.
    const std::vector<std::int32_t> bins = {27132, 81396, 81396, 39900, 399, 7};
    auto picture = DrawHistogram(bins, 1, 81396);
    struct Row {
        const char* Name;
        int X, Y;
        TColor Color;
    } rows[] = {
        {"ModalBarRedFromItsFirstColumn", 99, 0, clRed},
        {"ModalBarRedToItsLastColumn", 197, 0, clRed},
        {"TiedHigherBinBlue", 198, 0, clBlue},
        {"TiedHigherBinLastColumn", 296, 0, clBlue},
        {"FirstBinBottom", 98, 352, clBlue},
        {"FirstBinTop", 98, 353 - 117, clBlue},  // 27132 / 81396 of 353 rows: 117
        {"AboveFirstBin", 98, 353 - 118, clWhite},
        {"SmallestBinOnePixelHigh", 592, 352, clBlue},  // 7 / 81396 of a row
        {"AboveSmallestBin", 592, 351, clWhite},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PixelOf(*picture, row.X, row.Y), row.Color) << row.Name;
}

TEST(HistogramPicture, OutlierShowsBothBarsAtTheImageSize)
{
    const TStatistics st = EvaluateStatistics(TwoValued(25, 1, 3000));
    ASSERT_EQ(st.Status, TStatisticsStatus::Ok);
    auto picture = DrawHistogram(st.BinCounts, st.Mode, st.Highest);
    ASSERT_EQ(picture->Width(), HistogramWidth);
    ASSERT_EQ(picture->Height(), HistogramHeight);
    // The bins 66982 apart take the first and the last column.
    EXPECT_EQ(PixelOf(*picture, 0, 352), clBlue);
    EXPECT_EQ(PixelOf(*picture, 0, 353 - 105), clBlue);  // 53130 / 177100 of 353 rows: 105
    EXPECT_EQ(PixelOf(*picture, 0, 353 - 106), clWhite);
    EXPECT_EQ(PixelOf(*picture, 592, 0), clRed);
    EXPECT_EQ(PixelOf(*picture, 592, 352), clRed);
    for (int x = 1; x < 592; ++x)
        ASSERT_EQ(PixelOf(*picture, x, 352), clWhite) << x;
}

} // namespace
