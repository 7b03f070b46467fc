/*
 * Carries out the complex arithmetic of the Jones calculus. Each operation widens its double parts
 * with X and combines them in extended precision. Every stored part is rounded back through
 * StoreDouble, so results differ from plain double arithmetic only in where they are rounded.
 * Division and the root go through FDiv and FSqrt, and the argument takes atan of the quotient and
 * sets the quadrant from the signs of the parts.
 */
#include "pmd-calculator/Complex.h"

#include "vcl/Conversions.h"
#include "vcl/FloatMath.h"

#include <cmath>

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr double HalfPi = 1.5707963267948966;

// The operands are read as doubles and widened before any arithmetic.
long double X(double v)
{
    return static_cast<long double>(v);
}

} // namespace

TCplx CplxNum(double re, double im)
{
    return {re, im};
}

TCplx CplxNasob(TCplx a, TCplx b)
{
    return {StoreDouble(X(a.Re) * X(b.Re) - X(a.Im) * X(b.Im)),
            StoreDouble(X(a.Re) * X(b.Im) + X(a.Im) * X(b.Re))};
}

TCplx CplxNasobKonst(TCplx a, double k)
{
    return {StoreDouble(X(a.Re) * X(k)), StoreDouble(X(a.Im) * X(k))};
}

TCplx CplxDel(TCplx a, TCplx b)
{
    // The divisor is not tested: 0 ends the computation with the division error.
    const double n = StoreDouble(X(b.Re) * X(b.Re) + X(b.Im) * X(b.Im));
    const double re = StoreDouble(FDiv(X(a.Re) * X(b.Re) + X(a.Im) * X(b.Im), n));
    const double im = StoreDouble(FDiv(X(a.Im) * X(b.Re) - X(a.Re) * X(b.Im), n));
    return {re, im};
}

TCplx CplxDelKonst(TCplx a, double k)
{
    const double re = StoreDouble(FDiv(X(a.Re), X(k)));
    const double im = StoreDouble(FDiv(X(a.Im), X(k)));
    return {re, im};
}

TCplx CplxSecti(TCplx a, TCplx b)
{
    return {StoreDouble(X(a.Re) + X(b.Re)), StoreDouble(X(a.Im) + X(b.Im))};
}

TCplx CplxOdecti(TCplx a, TCplx b)
{
    return {StoreDouble(X(a.Re) - X(b.Re)), StoreDouble(X(a.Im) - X(b.Im))};
}

TCplx CplxSqr(TCplx a)
{
    return CplxNasob(a, a);
}

TCplx CplxSqrt(TCplx a)
{
    // The root of the modulus is the fourth root of the squared modulus. For 3+4j that is
    // sqrt(sqrt(25)) = sqrt(5), and half the argument, about 0.464 rad, gives 2+1j.
    const double r = StoreDouble(FSqrt(FSqrt(X(a.Re) * X(a.Re) + X(a.Im) * X(a.Im))));
    const double phi = StoreDouble(X(CplxArg(a)) / 2);
    return {StoreDouble(X(r) * std::cos(X(phi))), StoreDouble(X(r) * std::sin(X(phi)))};
}

double CplxArg(TCplx a)
{
    if (a.Re == 0)
        return a.Im >= 0 ? HalfPi : -HalfPi;
    // The quotient of two doubles always fits the extended range.
    const long double base = std::atan(X(a.Im) / X(a.Re));
    if (a.Re > 0)
        return StoreDouble(base);
    // With Re < 0, atan lies in (-pi/2, pi/2), so pi is added or taken away to reach the left
    // half-plane; -1+0j gives atan(-0) + pi = pi.
    return StoreDouble(a.Im >= 0 ? base + Pi : base - Pi);
}

std::string CplxToStr(TCplx a)
{
    return FormatFixedPoint(a.Re, 3) + (a.Im >= 0 ? "+" : "") + FormatFixedPoint(a.Im, 3) + "j";
}
