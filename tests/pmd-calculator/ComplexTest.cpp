// The complex arithmetic of the Jones calculus and its text form.
#include "pmd-calculator/Complex.h"
#include "vcl/Exceptions.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// One argument case; Expected is rounded to four decimals, so the check allows half of the last
// place.
struct ArgCase {
    const char* Name;
    TCplx Z;
    double Expected;  // to 4 decimals, from atan and the quadrant
};

class CplxArgTest : public ::testing::TestWithParam<ArgCase> {};

TEST_P(CplxArgTest, LiesInMinusPiToPi)
{
    EXPECT_NEAR(CplxArg(GetParam().Z), GetParam().Expected, 5e-5);
}

// The cases cover each quadrant and each half-axis; the zero number gives pi/2, the same as the
// positive imaginary axis.
INSTANTIATE_TEST_SUITE_P(
    Quadrants, CplxArgTest,
    ::testing::Values(ArgCase{"MinusOnePlusJ", {-1, 1}, 2.3562}, ArgCase{"MinusOneMinusJ", {-1, -1}, -2.3562},
                      ArgCase{"MinusOne", {-1, 0}, 3.1416}, ArgCase{"MinusTwoJ", {0, -2}, -1.5708},
                      ArgCase{"One", {1, 0}, 0}, ArgCase{"TwoJ", {0, 2}, 1.5708}, ArgCase{"Zero", {0, 0}, 1.5708},
                      ArgCase{"FirstQuadrant", {1, 1}, 0.7854}),
    [](const auto& info) { return std::string(info.param.Name); });

// These comparisons are exact: a negative-zero imaginary part changes neither result, so the
// negative real axis gives +pi, never -pi.
TEST(CplxArgEdgeTest, ZeroGivesHalfPiAndTheNegativeAxisGivesPlusPi)
{
    EXPECT_EQ(CplxArg({0, 0}), 1.5707963267948966);
    EXPECT_EQ(CplxArg({0, -0.0}), 1.5707963267948966);
    // Pi itself, rounded to a double once: (-pi, pi] includes pi.
    EXPECT_EQ(CplxArg({-1, 0}), M_PI);
    EXPECT_EQ(CplxArg({-1, -0.0}), M_PI);
}

struct SqrtCase {
    const char* Name;
    TCplx Z;
    const char* Root;  // the principal root: real part never negative
};

class CplxSqrtTest : public ::testing::TestWithParam<SqrtCase> {};

// The root is checked three ways: its three-decimal text, a real part of at least 0, and a square
// within 1e-14 of the number.
TEST_P(CplxSqrtTest, IsThePrincipalRootWhoseSquareIsTheNumber)
{
    const TCplx root = CplxSqrt(GetParam().Z);
    EXPECT_EQ(CplxToStr(root), GetParam().Root);
    EXPECT_GE(root.Re, 0);
    const TCplx square = CplxSqr(root);
    EXPECT_NEAR(square.Re, GetParam().Z.Re, 1e-14);
    EXPECT_NEAR(square.Im, GetParam().Z.Im, 1e-14);
}

// Of the two roots, the one with the non-negative real part is expected: -4 gives +2j, and -3-4j
// gives 1-2j, since (1-2j)^2 = 1 - 4j - 4.
INSTANTIATE_TEST_SUITE_P(
    Roots, CplxSqrtTest,
    ::testing::Values(SqrtCase{"ThreePlusFourJ", {3, 4}, "2.000+1.000j"},
                      SqrtCase{"MinusFour", {-4, 0}, "0.000+2.000j"}, SqrtCase{"TwoJ", {0, 2}, "1.000+1.000j"},
                      SqrtCase{"MinusTwoJ", {0, -2}, "1.000-1.000j"},
                      SqrtCase{"MinusThreeMinusFourJ", {-3, -4}, "1.000-2.000j"},
                      SqrtCase{"Zero", {0, 0}, "0.000+0.000j"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TextCase {
    const char* Name;
    TCplx Z;
    const char* Text;
};

class CplxToStrTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CplxToStrTest, ThreeDecimalsWithAPointAndTheSignOfTheImaginaryPart)
{
    EXPECT_EQ(CplxToStr(GetParam().Z), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CplxToStrTest,
    ::testing::Values(TextCase{"Mixed", {0.273, -0.836}, "0.273-0.836j"},
                      TextCase{"RealOnly", {0.872, 0}, "0.872+0.000j"},
                      TextCase{"BothNegative", {-0.256, -0.4}, "-0.256-0.400j"},
                      // A tiny negative part keeps its minus sign.
                      TextCase{"TinyNegativeReal", {-0.0004, 0.5}, "-0.000+0.500j"},
                      TextCase{"TinyNegativeImaginary", {1, -0.0004}, "1.000-0.000j"},
                      // Negative zero is no negative number: a product of real parts can give it.
                      TextCase{"NegativeZeroImaginary", {1, -0.0}, "1.000+0.000j"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Small integer parts keep every result exact, e.g. (1+2j)(3+4j) = (3-8) + (4+6)j = -5+10j, and
// dividing that by 3+4j gives back 1+2j.
TEST(CplxArithmeticTest, OperationsOnSmallExactValues)
{
    const auto expect = [](TCplx got, double re, double im) {
        EXPECT_EQ(got.Re, re);
        EXPECT_EQ(got.Im, im);
    };
    expect(CplxNasob({1, 2}, {3, 4}), -5, 10);
    expect(CplxNasobKonst({1, -2}, -1), -1, 2);
    expect(CplxDel({-5, 10}, {3, 4}), 1, 2);
    expect(CplxDelKonst({3, -5}, 2), 1.5, -2.5);
    expect(CplxSecti({5, 1}, {2, 3}), 7, 4);
    expect(CplxOdecti({5, 1}, {2, 3}), 3, -2);
    expect(CplxSqr({0, 1}), -1, 0);
}

TEST(CplxArithmeticTest, PartsAreComputedInExtendedPrecisionBeforeTheyAreStored)
{
    // x*x - 1 with x = 1 + 2^-30: in doubles x*x loses its last term 2^-60.
    const double x = 1 + 0x1p-30;
    // x*x = 1 + 2^-29 + 2^-60 needs 61 bits; a double keeps 53 and would drop 2^-60, leaving the
    // real part at 2^-29.
    EXPECT_EQ(CplxNasob({x, 1}, {x, 1}).Re, 0x1p-29 + 0x1p-60);
    EXPECT_EQ(CplxSqr({x, 1}).Re, 0x1p-29 + 0x1p-60);
}

TEST(CplxArithmeticTest, FloatingPointErrorsRaiseTheLibraryExceptions)
{
    // Over 0 both numerators are 0 as well: 0/0 whatever the dividend.
    EXPECT_THROW(CplxDel({1, 2}, {0, 0}), EInvalidOp);
    // A nonzero number over a real 0 raises division by zero, not an invalid operation.
    EXPECT_THROW(CplxDelKonst({1, 0}, 0), EZeroDivide);
    // 1e200 squared is 1e400, and the sum 3.4e308 exceeds the double maximum of about 1.8e308; so
    // does 1e308 / 1e-308 = 1e616.
    EXPECT_THROW(CplxNasob({1e200, 0}, {1e200, 0}), EOverflow);
    EXPECT_THROW(CplxSecti({1.7e308, 0}, {1.7e308, 0}), EOverflow);
    EXPECT_THROW(CplxDelKonst({1e308, 0}, 1e-308), EOverflow);
}

} // namespace
