#include "vcl/FloatMath.h"

#include "vcl/Exceptions.h"

#include <cmath>

// The operands and results pass through volatile extended variables, so every step is
// really done in the 80-bit format and checked where the unit would have trapped.

long double FDiv(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    if (b == 0) {
        if (a == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    volatile long double quotient = a / b;
    const long double result = quotient;
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(a))
        throw EOverflow();
    return result;
}

long double FSqrt(long double a)
{
    // -0 is not below zero; its root is -0.
    if (std::isnan(a) || a < 0)
        throw EInvalidOp();
    volatile long double root = std::sqrt(a);
    return root;
}

long double FCheck(long double a)
{
    if (std::isnan(a))
        throw EInvalidOp();
    if (std::isinf(a))
        throw EOverflow();
    return a;
}

namespace {

// An extended value stored in a narrower format: one rounding, as the store does,
// and the traps the store would raise.
template <class T>
T StoreAs(long double a)
{
    if (std::isnan(a))
        throw EInvalidOp();
    volatile T stored = static_cast<T>(a);
    const T result = stored;
    if (std::isinf(result) && std::isfinite(a))
        throw EOverflow();
    return result;
}

} // namespace

double StoreDouble(long double a)
{
    return StoreAs<double>(a);
}

float StoreFloat(long double a)
{
    // Straight from extended to single, not through a double.
    return StoreAs<float>(a);
}

std::int32_t Trunc32(long double a)
{
    const long double truncated = std::trunc(a);
    if (!(truncated >= -0x1p31L && truncated < 0x1p31L))
        throw EInvalidOp();
    return static_cast<std::int32_t>(truncated);
}

std::int64_t Trunc64(long double a)
{
    const long double truncated = std::trunc(a);
    if (!(truncated >= -0x1p63L && truncated < 0x1p63L))
        throw EInvalidOp();
    return static_cast<std::int64_t>(truncated);
}
