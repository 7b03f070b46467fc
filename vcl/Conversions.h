#pragma once
// Text and number conversions of the class library, pinned to a locale with the
// decimal comma whatever the machine's own locale is.
#include <cstdint>
#include <string>

constexpr char DecimalSeparator = ',';

// Accepts blanks around the number, an optional sign, digits with at most one
// decimal comma and an optional exponent (the letter alone counts as 0).
// Throws EConvertError "'%s' is not a valid floating point value".
long double StrToFloat(const std::string& text);
bool TryStrToFloat(const std::string& text, long double& value);

// General format with up to 15 significant digits and the decimal comma:
// "7,5", "1E15", "1E-5", "1,5E-7", "-0,08". Infinity and NaN as "INF", "-INF", "NAN".
std::string FloatToStr(long double value);

std::string IntToStr(std::int64_t value);

// The value divided by the factor 10^digit (held as a double), the quotient
// rounded half to even in extended precision, multiplied back; stored as a double.
// The value is a double: an extended argument is rounded to a double on the way in.
// EInvalidOp when the rounded quotient does not fit a 64-bit integer; digit in -37..37.
double RoundTo(double value, int digit);

// Fixed-decimal text that always uses a point: halves away from zero, a leading
// minus for every negative value, also when the digits round to zero ("-0.000").
// Large magnitudes keep every digit (no exponent form); infinity and NaN as FloatToStr.
std::string FormatFixedPoint(long double value, int decimals);
