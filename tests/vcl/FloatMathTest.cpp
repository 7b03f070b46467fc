/*
 * Checks the checked floating-point steps FDiv, FSqrt, FCheck, StoreDouble, StoreFloat, Trunc32
 * and Trunc64 against one table of rows. Each row holds its call as a std::function, so the call
 * runs only inside the test. There, RunStep turns EZeroDivide, EInvalidOp and EOverflow into an
 * Outcome, or returns Value with the result. The test compares the outcome first and, only for
 * Value rows, the exact result and its sign bit.
 */
#include "vcl/FloatMath.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// Value means the step returned; the other three name the exception type caught. The order fixes
// the numbers shown in the assertion's legend.
enum class Outcome { Value, ZeroDivide, InvalidOp, Overflow };

struct StepRow {
    const char* Name;
    // Held as a call rather than a result, so building the table cannot throw and each exception
    // is raised inside its own test.
    std::function<long double()> Step;
    Outcome Expected;
    long double Value; // only for Outcome::Value; every result type converts exactly
    const char* Source;
    friend void PrintTo(const StepRow& row, std::ostream* os) { *os << row.Name; }
};

StepRow Gives(const char* name, std::function<long double()> step, long double value,
              const char* source)
{
    return {name, std::move(step), Outcome::Value, value, source};
}

// Stores 0 as the value; it is never compared, because a mismatched outcome ends the test first.
StepRow Raises(const char* name, std::function<long double()> step, Outcome outcome,
               const char* source)
{
    return {name, std::move(step), outcome, 0, source};
}

// Any other exception type escapes, and gtest reports it as a failure of the row.
Outcome RunStep(const StepRow& row, long double& value)
{
    try {
        value = row.Step();
        return Outcome::Value;
    } catch (const EZeroDivide&) {
        return Outcome::ZeroDivide;
    } catch (const EInvalidOp&) {
        return Outcome::InvalidOp;
    } catch (const EOverflow&) {
        return Outcome::Overflow;
    }
}

// The Trunc rows fix the limits after truncation toward zero. 2147483647.9 and -2147483648.9 still
// fit 32 bits, but 2147483648.0 raises. 2^63 - 0,5 truncates to 2^63 - 1, while 2^63 itself raises
// EInvalidOp.
class CheckedStep : public testing::TestWithParam<StepRow> {};

// FDiv sorts its failures. A nonzero number divided by zero of either sign raises EZeroDivide.
// 0/0, inf/inf and any NaN operand raise EInvalidOp. Only a finite result that is too large raises
// EOverflow; an infinite operand or an underflow gives a value.
TEST_P(CheckedStep, GivesTheValueOrRaises)
{
    const StepRow& row = GetParam();
    SCOPED_TRACE(row.Source);
    long double value = 0;
    const Outcome outcome = RunStep(row, value);
    // Compared as ints so a mismatch prints plain numbers that the legend translates; ASSERT stops
    // the test so no value is compared after a wrong outcome.
    ASSERT_EQ(static_cast<int>(outcome), static_cast<int>(row.Expected))
        << "0 value, 1 zero divide, 2 invalid operation, 3 overflow";
    if (outcome == Outcome::Value) {
        EXPECT_EQ(value, row.Value);
        // Needed for RootOfNegativeZero, since -0 equals +0 under EXPECT_EQ.
        EXPECT_EQ(std::signbit(value), std::signbit(row.Value));
    }
}

// 1 + 2^-24 + 2^-60 lies just above the half between two singles; through a double it
// would become the exact half and round to even.
constexpr long double AboveSingleHalf = 1.0L + 0x1p-24L + 0x1p-60L;

// StoreDouble's limits: the largest double has an ulp of 2^971. Adding 2^969 stays below the half,
// so the sum rounds down to DBL_MAX. Adding 2^970 is the exact half, which rounds to the even
// neighbour 2^1024 and raises Overflow.
INSTANTIATE_TEST_SUITE_P(Table, CheckedStep, testing::Values(
    Gives("DivideThird", [] { return FDiv(1, 3); }, 0xa.aaaaaaaaaaaaaabp-5L,
          "the nearest extended to 1/3, not the double"),
    Gives("DivideBeyondDoubleRange", [] { return FDiv(1e308L, 1e-308L); }, 1e308L / 1e-308L,
          "1E616 fits the extended range"),
    Gives("DivideUnderflowPasses", [] { return FDiv(1e-4000L, 1e4000L); }, 0.0L,
          "underflow passes silently"),
    Gives("DivideInfinityByNumber", [] { return FDiv(Inf, 2); }, Inf,
          "an infinite operand is no overflow of the division"),
    Raises("DivideByZero", [] { return FDiv(1, 0); }, Outcome::ZeroDivide, "x/0 with x not 0"),
    Raises("DivideNegativeByZero", [] { return FDiv(-5, 0.0L); }, Outcome::ZeroDivide, "x/0 with x not 0"),
    Raises("DivideByNegativeZero", [] { return FDiv(1, -0.0L); }, Outcome::ZeroDivide, "x/0 with x not 0"),
    Raises("DivideZeroByZero", [] { return FDiv(0, 0); }, Outcome::InvalidOp, "0/0"),
    Raises("DivideNaN", [] { return FDiv(NaN, 1); }, Outcome::InvalidOp, "a NaN operand"),
    Raises("DivideByNaN", [] { return FDiv(1, NaN); }, Outcome::InvalidOp, "a NaN operand"),
    Raises("DivideNaNByZero", [] { return FDiv(NaN, 0); }, Outcome::InvalidOp, "a NaN operand"),
    Raises("DivideInfinities", [] { return FDiv(Inf, -Inf); }, Outcome::InvalidOp, "inf/inf has no value"),
    Raises("DivideOverflow", [] { return FDiv(LDBL_MAX, 0.5L); }, Outcome::Overflow,
           "twice the largest extended"),

    Gives("RootOfTwo", [] { return FSqrt(2); }, 0xb.504f333f9de6484p-3L, "the nearest extended to the root of 2"),
    Gives("RootOfNegativeZero", [] { return FSqrt(-0.0L); }, -0.0L, "-0 is not below zero"),
    Gives("RootOfInfinity", [] { return FSqrt(Inf); }, Inf, "the root of inf"),
    Raises("RootOfNegative", [] { return FSqrt(-1); }, Outcome::InvalidOp, "below zero"),
    Raises("RootOfTinyNegative", [] { return FSqrt(-1e-4000L); }, Outcome::InvalidOp, "below zero"),
    Raises("RootOfNaN", [] { return FSqrt(NaN); }, Outcome::InvalidOp, "NaN"),

    Gives("CheckNumber", [] { return FCheck(-7.25L); }, -7.25L, "a number passes"),
    Raises("CheckInfinity", [] { return FCheck(Inf); }, Outcome::Overflow, "inf"),
    Raises("CheckNegativeInfinity", [] { return FCheck(-Inf); }, Outcome::Overflow, "-inf"),
    Raises("CheckNaN", [] { return FCheck(NaN); }, Outcome::InvalidOp, "NaN"),

    Gives("StoreDoubleThird", [] { return StoreDouble(1.0L / 3); }, 1.0 / 3, "the nearest double"),
    Gives("StoreDoubleRoundsToLargest", [] { return StoreDouble(0x1.fffffffffffffp1023L + 0x1p969L); },
          DBL_MAX, "within half an ulp above the largest double"),
    Gives("StoreDoubleUnderflowPasses", [] { return StoreDouble(1e-400L); }, 0.0L, "underflow passes silently"),
    Gives("StoreDoubleInfinity", [] { return StoreDouble(-Inf); }, -Inf, "an infinity is stored as it is"),
    Raises("StoreDoubleOverflow", [] { return StoreDouble(1e309L); }, Outcome::Overflow, "beyond the double range"),
    Raises("StoreDoubleHalfUlpAboveLargest", [] { return StoreDouble(0x1.fffffffffffffp1023L + 0x1p970L); },
           Outcome::Overflow, "the half rounds to even, which is 2^1024"),
    Raises("StoreDoubleNaN", [] { return StoreDouble(NaN); }, Outcome::InvalidOp, "NaN"),

    Gives("StoreFloatOneRounding", [] { return StoreFloat(AboveSingleHalf); }, 1.0L + 0x1p-23L,
          "straight to single: above the half, so up"),
    Gives("StoreFloatFibreLength", [] { return StoreFloat(12.24L); }, 12.2399997711181640625L,
          "12,24 as a single"),
    Raises("StoreFloatOverflow", [] { return StoreFloat(1e39L); }, Outcome::Overflow, "beyond the single range"),
    Raises("StoreFloatNaN", [] { return StoreFloat(NaN); }, Outcome::InvalidOp, "NaN"),

    Gives("Trunc32Positive", [] { return Trunc32(2.9L); }, 2, "toward zero"),
    Gives("Trunc32Negative", [] { return Trunc32(-2.9L); }, -2, "toward zero"),
    Gives("Trunc32Largest", [] { return Trunc32(2147483647.9L); }, 2147483647, "2^31 - 1"),
    Gives("Trunc32Smallest", [] { return Trunc32(-2147483648.9L); }, -2147483648.0L, "-2^31"),
    Raises("Trunc32TooLarge", [] { return Trunc32(2147483648.0L); }, Outcome::InvalidOp, "2^31"),
    Raises("Trunc32TooSmall", [] { return Trunc32(-2147483649.0L); }, Outcome::InvalidOp, "-2^31 - 1"),
    Raises("Trunc32NaN", [] { return Trunc32(NaN); }, Outcome::InvalidOp, "NaN"),
    Raises("Trunc32Infinity", [] { return Trunc32(-Inf); }, Outcome::InvalidOp, "-inf"),

    Gives("Trunc64Largest", [] { return Trunc64(0x1p63L - 0.5L); }, 0x1p63L - 1, "2^63 - 0,5 truncates to 2^63 - 1"),
    Gives("Trunc64Smallest", [] { return Trunc64(-0x1p63L); }, -0x1p63L, "-2^63"),
    Raises("Trunc64TooLarge", [] { return Trunc64(0x1p63L); }, Outcome::InvalidOp, "2^63"),
    Raises("Trunc64TooSmall", [] { return Trunc64(-0x1p63L - 1); }, Outcome::InvalidOp, "-2^63 - 1"),
    Raises("Trunc64NaN", [] { return Trunc64(NaN); }, Outcome::InvalidOp, "NaN")),
    [](const testing::TestParamInfo<StepRow>& info) { return std::string(info.param.Name); });

} // namespace
