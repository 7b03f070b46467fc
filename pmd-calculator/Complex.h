#pragma once
// Complex numbers of the Jones calculus: every part is computed in extended
// precision and rounded to a double when it is stored. Floating-point errors
// raise the class library's exceptions instead of giving Inf or NaN.
#include <array>
#include <string>

struct TCplx {
    double Re = 0;
    double Im = 0;
};

// Indexed by column, then by row: element (r, c) is [c - 1][r - 1].
using TCplxMatrix = std::array<std::array<TCplx, 2>, 2>;
// Component 1 first.
using TCplxVector = std::array<TCplx, 2>;

TCplx CplxNum(double re, double im);
TCplx CplxNasob(TCplx a, TCplx b);
TCplx CplxNasobKonst(TCplx a, double k);
// The squared modulus of b is stored as a double before the two divisions.
TCplx CplxDel(TCplx a, TCplx b);
TCplx CplxDelKonst(TCplx a, double k);
TCplx CplxSecti(TCplx a, TCplx b);
// The first operand minus the second.
TCplx CplxOdecti(TCplx a, TCplx b);
TCplx CplxSqr(TCplx a);
// The principal root: its real part is never negative.
TCplx CplxSqrt(TCplx a);
// In (-pi, pi]; the number 0 gives pi/2.
double CplxArg(TCplx a);
// "0.273-0.836j": three decimals with a point.
std::string CplxToStr(TCplx a);
