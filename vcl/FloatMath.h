#pragma once
// The checked floating-point steps: where the original program's unit would trap,
// these raise the class library's exceptions instead of yielding Inf or NaN.
#include <cstdint>

// a / b in extended precision: EZeroDivide for x/0 (x != 0), EInvalidOp for 0/0,
// EOverflow when the quotient is infinite.
long double FDiv(long double a, long double b);
// Square root: EInvalidOp for a negative argument.
long double FSqrt(long double a);
// Raises EOverflow for an infinite value and EInvalidOp for NaN; returns the value.
long double FCheck(long double a);
// Rounds to a double as a store does: EOverflow when the value does not fit.
double StoreDouble(long double a);
float StoreFloat(long double a);
// Truncation toward zero to a 32-bit integer (EInvalidOp when out of range or NaN).
std::int32_t Trunc32(long double a);
// Truncation toward zero to a 64-bit integer (EInvalidOp when out of range or NaN).
std::int64_t Trunc64(long double a);
