/*
 * Checks the text and number conversions against tables of expected results. StrToFloat and
 * TryStrToFloat read a decimal comma and refuse the listed texts with EConvertError. FloatToStr
 * writes a general format with a comma, and IntToStr writes plain decimal. RoundTo rounds to a
 * power of ten, and FormatFixedPoint writes a point and a fixed number of decimals. Each
 * parameterised suite uses one row type: its Name becomes the test name, and its Source is
 * attached as a trace so a failure shows why the expected value holds. The last fixture switches
 * the process locale and repeats a sample of calls to show that the results do not depend on it.
 */
#include "vcl/Conversions.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// Rows marked "cross-checked" were run through an independent runtime with the same
// conventions; where it departs from the rule, the row says so.

namespace {

// Long double infinity and quiet NaN. They serve as inputs to the writers and as arguments that
// RoundTo must reject.
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// Text to number: accepted texts ------------------------------------------------------

struct ReadRow {
    // Becomes the generated test name through the lambda at the end of the table, so it must be
    // unique within the table and use only letters, digits and underscores.
    const char* Name;
    std::string Text;
    long double Expected;
    // Attached by SCOPED_TRACE, so a failing row reports where its expected value comes from and
    // which departures from the cross-check it records.
    const char* Source;
    // Lets gtest print a row by its name in failure messages instead of dumping the struct's
    // bytes.
    friend void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.Name; }
};

class StrToFloatReads : public testing::TestWithParam<ReadRow> {};

TEST_P(StrToFloatReads, TheNearestExtendedValue)
{
    const ReadRow& row = GetParam();
    SCOPED_TRACE(row.Source);
    // StrToFloat is checked first and TryStrToFloat second on the same text, so both entry points
    // must agree on every accepted row.
    const long double value = StrToFloat(row.Text);
    EXPECT_EQ(value, row.Expected);
    // EXPECT_EQ treats -0 and +0 as equal, so the sign bit is compared separately; this is what
    // lets MinusComma demand a negative zero.
    EXPECT_EQ(std::signbit(value), std::signbit(row.Expected));
    // Starts at 42, a value no row expects, so a success that forgets to write the result is
    // caught.
    long double tried = 42;
    EXPECT_TRUE(TryStrToFloat(row.Text, tried));
    EXPECT_EQ(tried, row.Expected);
}

// Rows near the precision limit show the rounding. In ExactHalfUlpTiesToEven the text is exactly 1
// + 2^-64, halfway between the neighbours 1 and 1 + 2^-63; 1 has the even last bit, so it wins.
// One more digit at the end lifts the value past the half, and JustAboveHalfUlp reads 1 + 2^-63.
INSTANTIATE_TEST_SUITE_P(Table, StrToFloatReads, testing::Values(
    ReadRow{"DecimalComma", "1,5", 1.5L, "cross-checked"},
    ReadRow{"BlanksAround", "  1,5  ", 1.5L, "cross-checked"},
    ReadRow{"TabsAround", "\t1,5\t", 1.5L, "cross-checked: control characters count as blanks"},
    ReadRow{"CommaFirst", ",5", 0.5L, "cross-checked"},
    ReadRow{"CommaLast", "5,", 5.0L, "cross-checked"},
    ReadRow{"CommaAlone", ",", 0.0L, "the rule's own example: ',' reads as 0"},
    ReadRow{"MinusComma", "-,", -0.0L, "cross-checked: negative zero"},
    ReadRow{"PlusSign", "+2", 2.0L, "the rule: optional sign"},
    ReadRow{"MinusSign", "-40", -40.0L, "the rule: optional sign"},
    ReadRow{"ExponentWithSign", "1,5E+3", 1500.0L, "cross-checked"},
    ReadRow{"SmallLetterExponent", "2e-3", 0.002L, "nearest extended to 0.002"},
    ReadRow{"ExponentLeadingZeros", "1e+0003", 1000.0L, "cross-checked"},
    ReadRow{"LetterAlone", "1E", 1.0L, "the rule: the letter alone counts as exponent 0 (the cross-check refuses)"},
    ReadRow{"LetterAndSign", "1e-", 1.0L, "cross-checked"},
    ReadRow{"CommaThenExponent", ",E5", 0.0L, "cross-checked: the comma is the mantissa"},
    ReadRow{"OneTenth", "0,1", 0.1L, "nearest extended to 0.1, not the double"},
    ReadRow{"ExactHalfUlpTiesToEven",
            "1,0000000000000000000542101086242752217003726400434970855712890625", 1.0L,
            "1 + 2^-64 lies halfway between 1 and 1 + 2^-63: ties to even"},
    ReadRow{"JustAboveHalfUlp",
            "1,00000000000000000005421010862427522170037264004349708557128906250001",
            1.0L + 0x1p-63L, "a hair above the half: rounds up to 1 + 2^-63"},
    ReadRow{"LargestExtended", "1,189731495357231765E4932", LDBL_MAX,
            "below LDBL_MAX plus half an ulp (1,18973149535723176505E4932)"},
    ReadRow{"Underflow", "1E-5000", 0.0L, "cross-checked: underflow reads as 0"},
    ReadRow{"SmallestSubnormal", "3,6451995318824746025E-4951", 0x1p-16445L, "2^-16445"}),
    [](const testing::TestParamInfo<ReadRow>& info) { return std::string(info.param.Name); });

// Text to number: refused texts -------------------------------------------------------

struct RefuseRow {
    const char* Name;
    std::string Text;
    // Explains why the text must be refused, and notes where the cross-check instead reads a
    // value.
    const char* Source;
    friend void PrintTo(const RefuseRow& row, std::ostream* os) { *os << row.Name; }
};

class StrToFloatRefuses : public testing::TestWithParam<RefuseRow> {};

TEST_P(StrToFloatRefuses, WithTheConversionError)
{
    const RefuseRow& row = GetParam();
    SCOPED_TRACE(row.Source);
    // 42 lets the next check see whether a refused text was written to anyway.
    long double value = 42;
    EXPECT_FALSE(TryStrToFloat(row.Text, value));
    EXPECT_EQ(value, 42.0L) << "a refused text leaves the value alone";
    // Any exception type other than EConvertError is not caught here, so gtest reports it as
    // unexpected and the row fails.
    try {
        StrToFloat(row.Text);
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& e) {
        // The message quotes the text exactly as given, including blanks and embedded bytes such
        // as the zero byte of ZeroByteInside.
        EXPECT_EQ(e.Message, "'" + row.Text + "' is not a valid floating point value");
    }
}

// JustBeyondLargest has one more digit than LargestExtended, which puts it past LDBL_MAX plus half
// an ulp. The table expects a refusal there rather than an infinity, as it does for 1E5000 and the
// huge exponent.
INSTANTIATE_TEST_SUITE_P(Table, StrToFloatRefuses, testing::Values(
    RefuseRow{"Empty", "", "cross-checked"},
    RefuseRow{"OnlyBlanks", "   ", "cross-checked"},
    RefuseRow{"MinusAlone", "-", "the rule's own example"},
    RefuseRow{"PlusAlone", "+", "cross-checked"},
    RefuseRow{"DecimalPoint", "0.5", "the rule: only the comma separates decimals"},
    RefuseRow{"ThousandsSeparator", "1.000,5", "cross-checked"},
    RefuseRow{"TwoCommas", "1,,5", "cross-checked"},
    RefuseRow{"TwoSigns", "--1", "cross-checked"},
    RefuseRow{"PlusMinus", "+-1", "cross-checked"},
    RefuseRow{"BlankInside", "1 5", "cross-checked"},
    RefuseRow{"BlankAfterSign", "- 1", "cross-checked"},
    RefuseRow{"BlankInExponent", "1E 5", "cross-checked"},
    RefuseRow{"ExponentWithoutMantissa", "E5", "the rule: a digit or the comma first (the cross-check reads 0)"},
    RefuseRow{"LetterOnly", "E", "cross-checked"},
    RefuseRow{"CommaInExponent", "1e,5", "cross-checked"},
    RefuseRow{"Hexadecimal", "0x10", "cross-checked"},
    RefuseRow{"DollarHex", "$10", "cross-checked"},
    RefuseRow{"InfinityWord", "INF", "the rule has no words (the cross-check reads +Inf)"},
    RefuseRow{"NanWord", "NAN", "the rule has no words (the cross-check reads Nan)"},
    RefuseRow{"Overflow", "1E5000", "beyond the extended range"},
    RefuseRow{"JustBeyondLargest", "1,1897314953572317651E4932", "above LDBL_MAX plus half an ulp"},
    RefuseRow{"HugeExponent", "1E99999999999999999999", "beyond the extended range"},
    RefuseRow{"ZeroByteInside", std::string("1\0" "5", 3), "a zero byte is no blank inside the number"},
    RefuseRow{"EnDashAsMinus", "\u2013" "1", "only the ASCII minus is a sign"},
    RefuseRow{"CzechLetter", "1,5č", "a letter after the number"}),
    [](const testing::TestParamInfo<RefuseRow>& info) { return std::string(info.param.Name); });

// Checks what() as well as Message, with a text whose surrounding blanks must survive into the
// message even though blanks around an accepted number are skipped.
TEST(StrToFloatMessage, KeepsTheTextAsTyped)
{
    try {
        StrToFloat(" 0.5 ");
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "' 0.5 ' is not a valid floating point value");
    }
}

// Number to text ----------------------------------------------------------------------

struct WriteRow {
    const char* Name;
    // Rows written as double expressions such as 0.1 + 0.2 are computed in double and then widened
    // exactly, so the writer sees that double's exact value.
    long double Value;
    const char* Expected;
    const char* Source;
    friend void PrintTo(const WriteRow& row, std::ostream* os) { *os << row.Name; }
};

class FloatToStrWrites : public testing::TestWithParam<WriteRow> {};

TEST_P(FloatToStrWrites, TheGeneralFormat)
{
    SCOPED_TRACE(GetParam().Source);
    // Compared as a whole string, so the sign, the comma, the exponent letter and the absence of
    // trailing zeros all count.
    EXPECT_EQ(FloatToStr(GetParam().Value), GetParam().Expected);
}

// The rows pin the switch to exponent form. Fifteen nines stay fixed, while 1E15 takes an
// exponent. 999999999999999.5 first rounds to 15 significant digits, giving 1000000000000000 with
// sixteen digits, so it is written as 1E15. At the small end, 0,0001 stays fixed while 0,00001
// becomes 1E-5.
INSTANTIATE_TEST_SUITE_P(Table, FloatToStrWrites, testing::Values(
    WriteRow{"SevenAndAHalf", 7.5L, "7,5", "the rule's own example"},
    WriteRow{"DoubleSumOfTenths", 0.1 + 0.2, "0,3", "the rule's own example; 0,300000000000000044 as a double"},
    WriteRow{"DoubleProduct", 1700 * 0.001, "1,7", "the rule's own example"},
    WriteRow{"EightHundredths", 0.08, "0,08", "the rule's own example"},
    WriteRow{"NegativeEightHundredths", -0.08, "-0,08", "cross-checked"},
    WriteRow{"SubsetCount", 230230.0L, "230230", "the rule's own example"},
    WriteRow{"SingleTwelvePointTwentyFour", 12.2399997711181640625L, "12,2399997711182",
             "the rule's own example: 12.24 as a single"},
    WriteRow{"MinusForty", -40.0L, "-40", "the rule's own example"},
    WriteRow{"ExtendedTenth", 0.1L, "0,1", "cross-checked"},
    WriteRow{"FifteenNines", 999999999999999.0L, "999999999999999", "the rule's own example"},
    WriteRow{"HundredTrillion", 1e14L, "100000000000000", "cross-checked"},
    WriteRow{"OneE15", 1e15L, "1E15", "the rule's own example"},
    WriteRow{"RoundsUpToOneE15", 999999999999999.5L, "1E15",
             "cross-checked: the carry adds a digit, so the exponent form follows"},
    WriteRow{"TenThousandth", 0.0001L, "0,0001", "the rule's own example"},
    WriteRow{"HundredThousandth", 0.00001L, "1E-5", "the rule's own example (the cross-check writes 0,00001)"},
    WriteRow{"RoundsUpToTenThousandth", 0x1.a36e2eb1c432ca3ap-14L, "0,0001",
             "9,99999999999999999019E-5 rounds to 15 digits first"},
    WriteRow{"SmallWithFraction", 1.5e-7L, "1,5E-7", "the rule's own example"},
    WriteRow{"LargeRounded", 123456789012345678.0L, "1,23456789012346E17", "the rule's own example"},
    WriteRow{"ExactHalfAwayFromZero", 1234567890123445.0L, "1,23456789012345E15",
             "cross-checked: an exact half goes away from zero (half to even gives ...344)"},
    WriteRow{"NegativeExactHalf", -1234567890123445.0L, "-1,23456789012345E15", "cross-checked"},
    WriteRow{"JustBelowHalf", 0xf.1b4154eace9cp-92L, "3,05072643935766E-27",
             "exact digits 3,05072643935766499998E-27 (the cross-check rounds twice and shows ...767)"},
    WriteRow{"Zero", 0.0L, "0", "cross-checked"},
    WriteRow{"NegativeZero", -0.0L, "0", "cross-checked"},
    WriteRow{"LargestExtended", LDBL_MAX, "1,18973149535723E4932", "cross-checked"},
    WriteRow{"SmallestSubnormal", 0x1p-16445L, "3,64519953188247E-4951", "2^-16445 = 3,6451995318824746E-4951"},
    WriteRow{"PositiveInfinity", Inf, "INF", "the class library's text (the cross-check writes +Inf)"},
    WriteRow{"NegativeInfinity", -Inf, "-INF", "the class library's text (the cross-check writes -Inf)"},
    WriteRow{"NotANumber", NaN, "NAN", "the class library's text (the cross-check writes Nan)"}),
    [](const testing::TestParamInfo<WriteRow>& info) { return std::string(info.param.Name); });

// INT64_MIN has no positive counterpart in a signed 64-bit integer, so it checks the sign handling
// at the very end of the range.
TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(230230), "230230");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
}

// Rounding to a power of ten ----------------------------------------------------------

struct RoundRow {
    const char* Name;
    // What the caller hands over. The parameter is a double, so an extended
    // argument is rounded to a double on the way in.
    long double Argument;
    // The power of ten to round to: -2 keeps hundredths, 0 rounds to an integer and 2 rounds to
    // hundreds. In HundredsTieDown, 1250 is 12,5 hundreds and becomes 1200.
    int Digit;
    // Compared exactly, so hex literals give the expected value wherever the result is not the
    // nearest double to a short decimal.
    double Expected;
    const char* Source;
    friend void PrintTo(const RoundRow& row, std::ostream* os) { *os << row.Name; }
};

class RoundToRounds : public testing::TestWithParam<RoundRow> {};

// A worked row: 0.125 with Digit -2 gives the extended quotient 12,4999999999999999974, not 12,5,
// so it rounds to 12 and the result is 0.12. Ties to even only decide when the quotient is an
// exact half, as in TwoAndAHalfToEven.
TEST_P(RoundToRounds, InExtendedPrecision)
{
    const RoundRow& row = GetParam();
    SCOPED_TRACE(row.Source);
    // Exact equality on the double result, so even one rounding step done in double instead of
    // extended changes the outcome of several rows.
    EXPECT_EQ(RoundTo(row.Argument, row.Digit), row.Expected);
}

// Sources "exact": the quotient and the product rounded to 64 bits by hand in exact
// rational arithmetic, the product then to 53 bits.
INSTANTIATE_TEST_SUITE_P(Table, RoundToRounds, testing::Values(
    RoundRow{"FibreLoss", 12.5f * 0.4f, -2, 5.0, "exact: 12,5 km of 0,4 dB/km as singles gives 5"},
    RoundRow{"EighthJustBelowHalf", 0.125, -2, 0.12, "exact: quotient 12,4999999999999999974"},
    RoundRow{"AboveHalf", 0.135, -2, 0.14, "exact: 0,135 is 0,13500000000000000888; quotient 13,5000000000000006"},
    RoundRow{"DoubleBelowHalf", 2.675, -2, 2.67, "exact: 2,675 is 2,67499999999999982; quotient 267,49999999999998"},
    RoundRow{"ExtendedQuotientBelowHalf", 0.015, -2, 0.01,
             "exact: the extended quotient is 1,4999999999999999 (a double one would be 1,5 and give 0,02)"},
    RoundRow{"ExtendedQuotientAboveHalf", 0.025, -2, 0.03,
             "exact: the extended quotient is 2,5000000000000001 (a double one would be 2,5 and give 0,02)"},
    RoundRow{"ProductThroughExtended", 0.35, -2, 0x1.6666666666667p-2,
             "exact: 35 times the double 0,01 rounds to 0,35000000000000003, not to the double 0,35"},
    RoundRow{"ProductRoundedTwice", 95.49, -2, 0x1.7df5c28f5c290p+6,
             "exact: 9549 times the double 0,01 rounds to 64 bits, then to 53 bits: 95,49000000000001 "
             "(one rounding would give the double 95,49)"},
    RoundRow{"TwelveThreeFour", 12.345, -2, 12.35, "exact: 12,345 is 12,34500000000000064"},
    RoundRow{"ExtendedArgumentAsADouble", 0.265L, -2, 0.27,
             "exact: the extended 0,265 is 0,26499999999999999999 (quotient 26,4999999999999994, 0,26) and "
             "its double 0,26500000000000001332 (quotient 26,5000000000000008)"},
    RoundRow{"HalfToEvenZero", 0.5, 0, 0.0, "the rule: ties to even"},
    RoundRow{"OneAndAHalfToEven", 1.5, 0, 2.0, "the rule: ties to even"},
    RoundRow{"TwoAndAHalfToEven", 2.5, 0, 2.0, "the rule: ties to even"},
    RoundRow{"NegativeTieToEven", -2.5, 0, -2.0, "the rule: ties to even"},
    RoundRow{"HundredsTieDown", 1250.0, 2, 1200.0, "the rule: 12,5 hundreds to even"},
    RoundRow{"HundredsTieUp", 1350.0, 2, 1400.0, "the rule: 13,5 hundreds to even"}),
    [](const testing::TestParamInfo<RoundRow>& info) { return std::string(info.param.Name); });

// NaN, infinity and any value whose scaled quotient does not fit a signed 64-bit integer raise
// EInvalidOp. 1e30 with Digit -2 gives about 1e32, far past 2^63 (about 9,22e18). 9e16 gives 9e18,
// which still fits, and comes back unchanged.
TEST(RoundToErrors, WhatNoSixtyFourBitIntegerHolds)
{
    EXPECT_THROW(RoundTo(NaN, -2), EInvalidOp);
    EXPECT_THROW(RoundTo(Inf, -2), EInvalidOp);
    EXPECT_THROW(RoundTo(1e30, -2), EInvalidOp);
    EXPECT_EQ(RoundTo(9e16, -2), 9e16);
}

// Fixed-decimal text ------------------------------------------------------------------

struct FixedRow {
    const char* Name;
    long double Value;
    // The number of digits after the point; 0 writes no point at all, as in NoDecimals.
    int Decimals;
    const char* Expected;
    const char* Source;
    friend void PrintTo(const FixedRow& row, std::ostream* os) { *os << row.Name; }
};

class FormatFixedPointWrites : public testing::TestWithParam<FixedRow> {};

TEST_P(FormatFixedPointWrites, WithAPoint)
{
    SCOPED_TRACE(GetParam().Source);
    // Compared as a whole string, so the separator, the sign and the count of decimals all count.
    EXPECT_EQ(FormatFixedPoint(GetParam().Value, GetParam().Decimals), GetParam().Expected);
}

// Unlike FloatToStr, the fixed writer uses a point and rounds an exact half away from zero. It
// keeps the minus of any negative value even when the digits round to zero, so -0.0004 gives
// -0.000, but it drops the minus for negative zero. Large values are written in full, without an
// exponent.
INSTANTIATE_TEST_SUITE_P(Table, FormatFixedPointWrites, testing::Values(
    FixedRow{"Zero", 0.0L, 3, "0.000", "the rule's own example"},
    FixedRow{"NegativeZero", -0.0L, 3, "0.000", "the rule: negative zero is not below zero"},
    FixedRow{"NegativeRoundedDown", -0.8364, 3, "-0.836", "the rule's own example"},
    FixedRow{"NegativeRoundsToZero", -0.0004, 3, "-0.000", "the rule's own example"},
    FixedRow{"FourDecimals", 0.29180000000000000604, 4, "0.2918", "the rule's own example"},
    FixedRow{"ExactHalfAway", 0.125, 2, "0.13", "the rule: an exact half goes away from zero"},
    FixedRow{"NegativeExactHalfAway", -0.125, 2, "-0.13", "the rule: an exact half goes away from zero"},
    FixedRow{"DoubleAboveHalf", 0.0005, 3, "0.001", "0,0005 is 0,000500000000000000010 as a double"},
    FixedRow{"DoubleBelowHalf", 2.675, 2, "2.67", "2,675 is 2,67499999999999982 as a double"},
    FixedRow{"ExtendedBelowHalf", 7950050.0L / 1000, 1, "7950.0",
             "exact digits 7950,04999999999999982 (the cross-check rounds twice and shows 7950.1)"},
    FixedRow{"CarryToNewDigit", 9.9996L, 3, "10.000", "the carry adds an integer digit"},
    FixedRow{"NoDecimals", 2.5L, 0, "3", "the rule: an exact half goes away from zero"},
    FixedRow{"NoDecimalsNegativeZero", -0.4L, 0, "-0", "the rule: a minus for every negative value"},
    FixedRow{"NoThousandsSeparator", 1234567.891L, 2, "1234567.89", "the rule: no separators"},
    FixedRow{"AllDigitsOfLargeValues", 1e36, 3, "1000000000000000042420637374017961984.000",
             "our choice: every digit of the double 1E36, no exponent"},
    FixedRow{"PositiveInfinity", Inf, 3, "INF", "the class library's text"},
    FixedRow{"NegativeInfinity", -Inf, 3, "-INF", "the class library's text"},
    FixedRow{"NotANumber", NaN, 3, "NAN", "the class library's text"}),
    [](const testing::TestParamInfo<FixedRow>& info) { return std::string(info.param.Name); });

// The machine's locale ----------------------------------------------------------------

// Sets the process locale for one test and puts "C" back afterwards.
class ProcessLocale : public testing::Test {
protected:
    // setlocale changes state for the whole process, so each test restores "C" to keep later tests
    // from running under a changed locale.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // Switches to the first of the names that exists and has the wanted decimal point.
    bool Switch(std::initializer_list<const char*> names, char decimalPoint)
    {
        for (const char* name : names) {
            // A locale can exist under a name yet use another decimal point, so a name is accepted
            // only when setlocale succeeds and localeconv reports the wanted separator.
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == decimalPoint)
                return true;
        }
        // Leaves the process in "C" when no name fits, so a skipped test does not keep the last
        // locale tried.
        std::setlocale(LC_ALL, "C");
        return false;
    }

    // Everything below is compared field by field: no locale-dependent printing here.
    static void ExpectUnchanged()
    {
        // Starts at 42 for the TryStrToFloat call below; these expectations repeat table rows so
        // that any dependence on the current locale shows up as a difference.
        long double dot = 42;
        // Covers blanks, a sign, the comma and an exponent at once: -1,25E2 is -125.
        EXPECT_EQ(StrToFloat(" -1,25E2 "), -125.0L);
        EXPECT_FALSE(TryStrToFloat("0.5", dot));
        EXPECT_EQ(FloatToStr(1234.5L), "1234,5");
        EXPECT_EQ(FloatToStr(1.5e-7L), "1,5E-7");
        EXPECT_EQ(FormatFixedPoint(-0.8364, 3), "-0.836");
        EXPECT_EQ(FormatFixedPoint(0.125, 2), "0.13");
        EXPECT_EQ(RoundTo(0.125, -2), 0.12);
    }
};

TEST_F(ProcessLocale, WithADecimalPointChangesNothing)
{
    // The list ends with "C", whose decimal point the C standard fixes as '.', so this test
    // normally finds a locale and runs.
    if (!Switch({"en_US.UTF-8", "en_GB.UTF-8", "C.UTF-8", "C"}, '.'))
        GTEST_SKIP() << "no locale with a decimal point";
    ExpectUnchanged();
}

TEST_F(ProcessLocale, WithADecimalCommaChangesNothing)
{
    // Any of these names may be missing; the test is skipped rather than failed when none with a
    // comma is installed.
    if (!Switch({"cs_CZ.UTF-8", "cs_CZ.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}, ','))
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    ExpectUnchanged();
}

} // namespace
