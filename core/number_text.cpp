#include "core/number_text.h"

#include <dragonbox/dragonbox.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/kept_texts.h"
#include "core/powers_of_ten.h"

namespace {

constexpr int kTypedDigits = 6;
constexpr int kPercentDigits = 3;
// The most significant digits a text of digits takes here.
constexpr int kMostDigits = kTypedDigits;

// The pairs of decimal digits 00 to 99.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void writePair(char* at, unsigned pair) { std::memcpy(at, &kDigitPairs[2 * pair], 2); }

// The decimal digits of n written back to front, ending at end; returns
// where they start.
template <class Unsigned>
char* digitsBefore(char* end, Unsigned n) {
    while (n >= 100) {
        end -= 2;
        writePair(end, static_cast<unsigned>(n % 100));
        n /= 100;
    }
    if (n >= 10) {
        end -= 2;
        writePair(end, static_cast<unsigned>(n));
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// The room for a text of gChars: the longest, "-1.23457e-308" (or, from
// the digits, "-0.000123457"), and a whole run of digits written past its end.
constexpr std::size_t kGRoom = 24;

// std::to_chars with a precision writes what printf does with "%.*g".
char* roundedChars(char* p, double value, int precision) {
    return std::to_chars(p, p + kGRoom, value, std::chars_format::general, precision).ptr;
}

// a times 10 to the k, |k| < kExactPowers, rounded once.
double scaled(double a, int k) { return k >= 0 ? a * kPowersOfTen[k] : a / kPowersOfTen[-k]; }

// The precision digits (at most kMostDigits) that a > 0 rounds to and the
// exponent of the rounded value, when one multiplication or division shows
// them for certain: a scaled to that many whole digits is off by less than
// 1e-10 from its exact value, so it rounds to the same whole number unless it
// lies that near a half.
template <int precision>
bool leadingDigits(double a, int& digits, int& exponent) {
    constexpr auto least = static_cast<int>(kPowersOfTen[static_cast<std::size_t>(precision - 1)]);
    constexpr int most = least * 10 - 1;
    constexpr int smallestExponent = precision - kExactPowers;
    constexpr int largestExponent = precision - 1 + kExactPowers - 1;
    constexpr double kNearHalf = 1e-6;
    constexpr int kMantissaBits = 52, kBias = 1023;
    const int binary =
        static_cast<int>(std::bit_cast<std::uint64_t>(a) >> kMantissaBits) - kBias;  // normal a
    // floor(log10(2^binary)): the exponent of a or one less.
    exponent = (binary * 78913) >> 18;
    for (int tries = 0; tries < 2; ++tries, ++exponent) {
        if (exponent < smallestExponent || exponent > largestExponent) return false;
        const double y = scaled(a, precision - 1 - exponent);
        if (!(y < most + 1)) continue;
        const int whole = static_cast<int>(y);  // y > 0: its floor
        if (whole < least) return false;
        const double fraction = y - whole;
        if (std::fabs(fraction - 0.5) < kNearHalf) return false;
        digits = whole + (fraction > 0.5 ? 1 : 0);
        if (digits > most) {
            digits = least;
            ++exponent;
        }
        return true;
    }
    return false;
}

// What roundedChars writes, from the digits found in a few operations where
// they are certain (no halfway point within the rounding of one
// multiplication, a normal value of an exponent from precision - 23 to
// precision + 21), written from p, which has kGRoom characters; returns the
// end.
template <int precision>
char* gChars(char* p, double value) {
    static_assert(precision <= kMostDigits);
    if (!std::isfinite(value) || !(std::fabs(value) >= std::numeric_limits<double>::min()))
        return roundedChars(p, value, precision);
    int leading = 0, exponent = 0;
    if (!leadingDigits<precision>(std::fabs(value), leading, exponent))
        return roundedChars(p, value, precision);
    // The precision digits, and room to copy precision characters from any of them.
    char digits[2 * precision] = {};
    digitsBefore(digits + precision, static_cast<unsigned>(leading));
    int count = precision;
    while (count > 1 && digits[count - 1] == '0') --count;

    if (value < 0) *p++ = '-';
    // The digits from to before to (from < to), copied as a whole run: p
    // never passes 2 * precision + 2 before one.
    const auto copy = [&](int from, int to) {
        std::memcpy(p, digits + from, precision);
        p += to - from;
    };
    constexpr int kLeastFixed = -4;
    if (exponent < kLeastFixed || exponent >= precision) {
        *p++ = digits[0];
        if (count > 1) *p++ = '.';
        copy(1, count);
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;  // at most 27
        *p++ = static_cast<char>('0' + magnitude / 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        copy(0, std::min(count, whole));
        for (int i = count; i < whole; ++i) *p++ = '0';
        if (count > whole) {
            *p++ = '.';
            copy(whole, count);
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = exponent + 1; i < 0; ++i) *p++ = '0';
        copy(0, count);
    }
    return p;
}

template <int precision>
std::string gText(double value) {
    char text[kGRoom];
    return std::string(text, gChars<precision>(text, value));
}

}  // namespace

std::string numberText(double value) { return gText<kTypedDigits>(value); }

namespace {

// The texts assignNumberText wrote: the values a sweep's fills type repeat
// from one design to the next.
thread_local KeptTexts<8, kGRoom> typedTexts;

}  // namespace

void assignNumberText(std::string& text, double value) {
    const std::string_view typed = typedTexts.text(value, gChars<kTypedDigits>);
    text.clear();  // then append, which costs less than assign's general case
    text.append(typed);
}

std::string sixDigitsText(double v) {
    const int e = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", e < 5 ? 5 - e : 0, v);
    return text;
}

std::string percentText(double fraction) { return gText<kPercentDigits>(fraction * 100); }

namespace {

// The same for n below 10^17, in 32-bit steps: the last eight digits first.
void significandBefore(char* end, std::uint64_t n) {
    constexpr std::uint32_t kEight = 100000000, kFour = 10000, kTwo = 100;
    if (n >= kEight) {
        const auto low = static_cast<std::uint32_t>(n % kEight);
        n /= kEight;
        const std::uint32_t high4 = low / kFour, low4 = low % kFour;
        writePair(end - 2, low4 % kTwo);
        writePair(end - 4, low4 / kTwo);
        writePair(end - 6, high4 % kTwo);
        writePair(end - 8, high4 / kTwo);
        end -= 8;
    }
    digitsBefore(end, static_cast<std::uint32_t>(n));
}

// The powers of ten below 2^64.
constexpr int kWholePowers = 20;
constexpr std::array<std::uint64_t, kWholePowers> kWholePowersOfTen = [] {
    std::array<std::uint64_t, kWholePowers> p{};
    p[0] = 1;
    for (int k = 1; k < kWholePowers; ++k) p[k] = p[k - 1] * 10;
    return p;
}();

// The number of decimal digits of n > 0.
int digitCount(std::uint64_t n) {
    // floor(log10(2^bits)) + 1: the count or one more.
    const int guess = (static_cast<int>(std::bit_width(n)) * 1233) >> 12;
    return guess + 1 - (n < kWholePowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

__extension__ using Wide = unsigned __int128;

// The exact digits of a whole a from 2^53 to below 10^22 (fixed notation's
// longest), as "%.0f" writes them: the shortest digits followed by zeros may
// be another integer.
char* exactWhole(char* p, double a) {
    constexpr int kMantissaBits = 52, kBias = 1075;
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << kMantissaBits) - 1)) | (std::uint64_t{1} << kMantissaBits);
    const Wide whole = Wide{mantissa} << (static_cast<int>(bits >> kMantissaBits) - kBias);
    char digits[40];
    char* end = digits + sizeof digits;
    const char* first = digitsBefore(end, whole);
    return std::copy(first, static_cast<const char*>(end), p);
}

// What std::to_chars(first, last, value) writes for a value not a NaN: the
// shortest digits that read back (Dragonbox: of those the nearest to the
// value, a tie to the even one), in fixed notation or as "%e" writes them
// (the exponent's sign and at least two digits), whichever is shorter, fixed
// on a tie. At most 24 characters; returns the end.
char* shortestChars(char* p, double value) {
    if (std::signbit(value)) *p++ = '-';
    if (std::isinf(value)) return std::copy_n("inf", 3, p);
    if (value == 0) {
        *p++ = '0';
        return p;
    }
    namespace policy = jkj::dragonbox::policy;
    const auto decimal =
        jkj::dragonbox::to_decimal(value, policy::sign::ignore, policy::trailing_zero::remove,
                                   policy::decimal_to_binary_rounding::nearest_to_even,
                                   policy::binary_to_decimal_rounding::to_even);
    const int count = digitCount(decimal.significand);
    const int power = decimal.exponent;      // value = digits * 10^power
    const int exponent = power + count - 1;  // value = d.ddd * 10^exponent
    const int magnitude = exponent < 0 ? -exponent : exponent;
    constexpr int kThreeDigits = 100;
    const int scientificLength =
        count + (count > 1 ? 1 : 0) + 2 + (magnitude >= kThreeDigits ? 3 : 2);
    const int fixedLength = power >= 0      ? count + power
                            : exponent >= 0 ? count + 1
                                            : count + 1 - exponent;

    if (fixedLength <= scientificLength) {
        if (power >= 0) {
            constexpr double kExactWholes = 9007199254740992.0;  // 2^53
            if (std::fabs(value) >= kExactWholes) return exactWhole(p, std::fabs(value));
            significandBefore(p + count, decimal.significand);
            return std::fill_n(p + count, power, '0');
        }
        if (exponent >= 0) {
            // The digits one place on, the whole part moved back before the point.
            significandBefore(p + 1 + count, decimal.significand);
            for (int i = 0; i <= exponent; ++i) p[i] = p[i + 1];
            p[exponent + 1] = '.';
            return p + 1 + count;
        }
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -exponent - 1, '0');
        significandBefore(p + count, decimal.significand);
        return p + count;
    }
    significandBefore(p + 1 + count, decimal.significand);
    p[0] = p[1];
    if (count > 1) {
        p[1] = '.';
        p += 1 + count;
    } else {
        p += 1;
    }
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    if (magnitude >= kThreeDigits) *p++ = static_cast<char>('0' + magnitude / kThreeDigits);
    writePair(p, static_cast<unsigned>(magnitude % kThreeDigits));
    return p + 2;
}

}  // namespace

std::string shortestText(double value) {
    std::string text;
    appendShortestText(text, value);
    return text;
}

void appendShortestText(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    char text[32];
    out.append(text, static_cast<std::size_t>(shortestChars(text, value) - text));
}

std::string roundTripText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return shortestText(value);
}

std::string shortestText(std::int64_t value) {
    std::string text;
    appendShortestText(text, value);
    return text;
}

void appendShortestText(std::string& out, std::int64_t value) {
    char text[24];
    const auto r = std::to_chars(text, text + sizeof text, value);
    out.append(text, r.ptr);
}

bool readFiniteNumber(std::string_view text, double& value) {
    double read = 0;
    if (!readWholeNumber(text, read) || !std::isfinite(read)) return false;
    value = read;
    return true;
}
