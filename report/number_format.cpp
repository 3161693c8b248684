#include "report/number_format.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The digits come out of the x87 extended format: x86-64 only (the build
// checks the processor too).
static_assert(std::numeric_limits<long double>::digits == 64,
              "the report's number format needs a long double with a 64-bit significand");

constexpr int kFractionDigits = 6;

// 10^n for n >= 0 by repeated squaring.
long double powerOfTen(std::int32_t n) {
    long double result = 1.0L;
    long double base = 10.0L;
    for (;;) {
        if (n & 1) result *= base;
        n >>= 1;
        if (n == 0) return result;
        base *= base;
    }
}

// Appends the integer part of m as one digit and leaves the rest, times ten,
// in m.
void takeDigit(std::string& out, long double& m) {
    const int digit = static_cast<int>(m);
    out += static_cast<char>('0' + digit);
    m = (m - digit) * 10.0L;
}

// Applies the rounding addition; renormalises m to 1 <= m < 10.
void roundMantissa(long double& m, std::int32_t& e, long double half) {
    m += half;
    if (m >= 10.0L) {
        m /= 10.0L;
        ++e;
    }
}

void dropTrailingZeros(std::string& out) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
}

// log10(2) as a fraction with a power of two below (0.30102539 against
// 0.30102999...): the decimal exponent estimated from the binary one.
constexpr std::int32_t kLog10Of2Numerator = 2466;
constexpr std::int32_t kLog10Of2Denominator = 8192;

// The text of a finite v > 0, after a minus sign if negative.
std::string formatMagnitude(long double v, bool negative) {
    const std::int32_t b = std::ilogb(v);
    std::int32_t e = b * kLog10Of2Numerator / kLog10Of2Denominator;
    long double m = e < 0 ? v * powerOfTen(-e) : v / powerOfTen(e);
    // The estimate is at most one high, except just above 2^-681 and 2^-877,
    // where it is two high.
    while (m < 1.0L) {
        m *= 10.0L;
        --e;
    }

    std::string out = negative ? "-" : "";
    if (e >= -4 && e <= 6) {
        roundMantissa(m, e, 0.5L / powerOfTen(e + kFractionDigits));
        if (e >= 0) {
            for (std::int32_t i = 0; i <= e; ++i) takeDigit(out, m);
        } else {
            out += '0';
        }
        out += '.';
        int fraction = kFractionDigits;
        for (std::int32_t i = 0; i < -(e + 1); ++i, --fraction) out += '0';
        for (; fraction > 0; --fraction) takeDigit(out, m);
        dropTrailingZeros(out);
        return out;
    }

    roundMantissa(m, e, 0.5L / powerOfTen(kFractionDigits));
    takeDigit(out, m);
    out += '.';
    for (int i = 0; i < kFractionDigits; ++i) takeDigit(out, m);
    dropTrailingZeros(out);
    out += e < 0 ? "e-" : "e+";
    const std::int32_t exponent = e < 0 ? -e : e;
    if (exponent < 10) out += '0';
    out += std::to_string(exponent);
    return out;
}

}  // namespace

std::string reportNumberFormat(double value) {
    if (std::isnan(value)) return "nan";
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return negative ? "-inf" : "inf";
    if (value == 0.0) return "0";
    const long double magnitude = std::fabs(static_cast<long double>(value));
    return formatMagnitude(magnitude, negative);
}
