#include "vcl/Conversions.h"

#include "vcl/Exceptions.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <vector>

namespace {

// One "C" locale for the whole process: the machine's locale never reaches the digits.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// printf has no locale argument, so the calling thread borrows the "C" locale.
class CLocaleScope {
public:
    CLocaleScope() : Previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(Previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t Previous;
};

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the syntax and rewrites the number for strtold: sign, "0", integer digits,
// point, fraction digits and the exponent only when it has digits.
bool ToCSyntax(const std::string& text, std::string& out)
{
    std::size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    out.clear();
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            out += '-';
        ++i;
    }
    out += '0';
    bool mantissa = false;
    while (i < end && IsDigit(text[i])) {
        out += text[i++];
        mantissa = true;
    }
    if (i < end && text[i] == DecimalSeparator) {
        out += '.';
        ++i;
        mantissa = true;
        while (i < end && IsDigit(text[i]))
            out += text[i++];
    }
    if (!mantissa)
        return false;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string exponent = "e";
        if (i < end && (text[i] == '+' || text[i] == '-'))
            exponent += text[i++];
        bool digits = false;
        while (i < end && IsDigit(text[i])) {
            exponent += text[i++];
            digits = true;
        }
        // The letter alone, with or without a sign, counts as exponent 0.
        if (digits)
            out += exponent;
    }
    return i == end;
}

// "%.*Le" or "%.*Lf" of a finite value, with the "C" locale's point.
std::string Print(const char* format, int precision, long double value)
{
    CLocaleScope scope;
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, precision, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// Enough decimals to write any extended value exactly (the smallest subnormal is 2^-16445).
constexpr int ExactPrecision = 16500;
// Extra digits behind the rounding position; only "5000..." there needs the exact digits.
constexpr int GuardDigits = 24;

// The digits of a printed number without its point; pointAt receives the count of digits
// before the point.
std::string DigitsOf(const std::string& printed, std::size_t& pointAt)
{
    std::string digits;
    pointAt = std::string::npos;
    for (char c : printed) {
        if (IsDigit(c))
            digits += c;
        else if (c == '.')
            pointAt = digits.size();
        else
            break;
    }
    if (pointAt == std::string::npos)
        pointAt = digits.size();
    return digits;
}

// Keeps the first `keep` digits, rounding half away from zero on the exact value.
// The printed digits are rounded already (half to even), so a tail of exactly "5000..."
// may hide a value just below the half or an exact half: only then are the exact
// digits fetched. Returns true when the kept digits gained a leading "1" from a carry.
bool RoundDigitsHalfAway(std::string& digits, std::size_t keep,
                         const char* format, int exactPrecision, long double value)
{
    bool up = false;
    if (keep < digits.size()) {
        up = digits[keep] >= '5';
        if (digits[keep] == '5' && digits.find_first_not_of('0', keep + 1) == std::string::npos) {
            std::size_t pointAt = 0;
            const std::string exact = DigitsOf(Print(format, exactPrecision, value), pointAt);
            up = exact[keep] >= '5';
        }
        digits.resize(keep);
    }
    if (!up)
        return false;
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string SpecialText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

constexpr int MaxRoundDigit = 37;

// 10^digit as the nearest double, digit in -37..37. Read once per digit: rounding
// runs once per subset of the statistics.
double PowerOfTen(int digit)
{
    static const auto powers = [] {
        std::array<double, 2 * MaxRoundDigit + 1> p{};
        for (int d = -MaxRoundDigit; d <= MaxRoundDigit; ++d) {
            const std::string text = "1e" + std::to_string(d);
            p[d + MaxRoundDigit] = strtod_l(text.c_str(), nullptr, CLocale());
        }
        return p;
    }();
    return powers[digit + MaxRoundDigit];
}

} // namespace

bool TryStrToFloat(const std::string& text, long double& value)
{
    std::string cText;
    if (!ToCSyntax(text, cText))
        return false;
    char* end = nullptr;
    const long double result = strtold_l(cText.c_str(), &end, CLocale());
    // Overflow is refused; underflow reads as the nearest subnormal or zero.
    if (end != cText.c_str() + cText.size() || std::isinf(result))
        return false;
    value = result;
    return true;
}

long double StrToFloat(const std::string& text)
{
    long double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

std::string FloatToStr(long double value)
{
    constexpr int Precision = 15;
    if (!std::isfinite(value))
        return SpecialText(value);
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    const long double magnitude = std::fabs(value);

    std::size_t pointAt = 0;
    const std::string printed = Print("%.*Le", Precision - 1 + GuardDigits, magnitude);
    std::string digits = DigitsOf(printed, pointAt);
    // The value is 0.d1d2... times 10^exponent.
    int exponent = std::atoi(printed.c_str() + printed.find('e') + 1) + 1;
    if (RoundDigitsHalfAway(digits, Precision, "%.*Le", ExactPrecision, magnitude)) {
        digits.pop_back();
        ++exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? "-" : "";
    if (exponent > Precision || exponent < -3) {
        text += digits[0];
        if (digits.size() > 1)
            text += DecimalSeparator + digits.substr(1);
        text += 'E' + std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        text += "0" + std::string(1, DecimalSeparator) + std::string(-exponent, '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent)) {
        text += digits + std::string(exponent - digits.size(), '0');
    } else {
        text += digits.substr(0, exponent) + DecimalSeparator + digits.substr(exponent);
    }
    return text;
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

double RoundTo(double value, int digit)
{
    if (digit < -MaxRoundDigit || digit > MaxRoundDigit)
        throw std::out_of_range("RoundTo digit out of range");
    const long double factor = PowerOfTen(digit);
    volatile long double quotient = static_cast<long double>(value) / factor;
    const long double rounded = roundevenl(quotient);
    // The rounding goes through a 64-bit integer, which refuses what does not fit.
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L))
        throw EInvalidOp();
    volatile long double product = rounded * factor;
    return static_cast<double>(product);
}

std::string FormatFixedPoint(long double value, int decimals)
{
    if (!std::isfinite(value))
        return SpecialText(value);
    if (decimals < 0)
        decimals = 0;
    const bool negative = value < 0;
    const long double magnitude = std::fabs(value);

    std::size_t pointAt = 0;
    std::string digits = DigitsOf(Print("%.*Lf", decimals + GuardDigits, magnitude), pointAt);
    if (RoundDigitsHalfAway(digits, pointAt + decimals, "%.*Lf", ExactPrecision, magnitude))
        ++pointAt;

    std::string text = negative ? "-" : "";
    text += digits.substr(0, pointAt);
    if (decimals > 0)
        text += '.' + digits.substr(pointAt);
    return text;
}
