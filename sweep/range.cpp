#include "sweep/range.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/number_text.h"
#include "core/powers_of_ten.h"

namespace {

// The decimals a number is written with: "0.25" 2, "5e-3" 3, "1.5e2" 0.
int decimalsOf(std::string_view text) {
    // Beyond this many the value is not rounded at all (roundedTo).
    constexpr long long kMost = 1 << 20;
    long long decimals = 0, exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        if (exp.starts_with('+')) exp.remove_prefix(1);
        // An exponent past any double's is as good as the largest.
        if (std::from_chars(exp.data(), exp.data() + exp.size(), exponent).ec ==
            std::errc::result_out_of_range)
            exponent = exp.starts_with('-') ? -kMost : kMost;
        exponent = std::clamp(exponent, -kMost, kMost);
        text = text.substr(0, e);
    }
    if (const auto dot = text.find('.'); dot != std::string_view::npos)
        decimals = static_cast<long long>(text.size() - dot - 1);
    return static_cast<int>(std::clamp(decimals - exponent, 0LL, kMost));
}

__extension__ using Wide = unsigned __int128;

// roundedTo in integers, where that is exact: value = m * 2^e (m below
// 2^53) times 10^d is m * 5^d * 2^(e+d), which rounded half to even, as
// printf rounds, is an integer N. While N is below 2^53 and d at most 22,
// N and 10^d are doubles held exactly and N / 10^d is the correctly
// rounded quotient: what strtod makes of N's digits with the point d
// places from the end. Returns false where that does not hold.
bool roundedExactly(double value, int decimals, double& rounded) {
    if (decimals >= kExactPowers || !std::isfinite(value)) return false;
    int e = 0;
    const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(value), &e), 53));
    Wide n = m;
    for (int k = 0; k < decimals; ++k) n *= 5;  // below 2^53 * 5^22 < 2^105
    const int shift = e - 53 + decimals;
    if (shift > 0) return false;  // N is 2^53 or more
    if (shift < 0) {
        // Past 127 places n (below 2^105) is less than the half either way.
        const int down = std::min(-shift, 127);
        const Wide whole = n >> down, rest = n - (whole << down),
                   half = static_cast<Wide>(1) << (down - 1);
        n = whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
    }
    if ((n >> 53) != 0) return false;
    rounded = std::copysign(static_cast<double>(static_cast<std::uint64_t>(n)) /
                                kPowersOfTen[static_cast<std::size_t>(decimals)],
                            value);
    return true;
}

// value rounded to the given decimals, as a typed number would be.
double roundedTo(double value, int decimals) {
    double rounded = 0;
    if (roundedExactly(value, decimals, rounded)) return rounded;
    constexpr int kMostDecimals = 60;
    if (decimals > kMostDecimals) return value;
    // What printf writes with "%.*f", read back correctly rounded as strtod
    // reads it.
    char text[512];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

}  // namespace

double Range::value(std::size_t i) const {
    const double v = roundedTo(from + static_cast<double>(i) * step, decimals);
    return step > 0 ? std::min(v, to) : std::max(v, to);
}

RangeStatus readRange(std::string_view text, std::size_t mostValues, Range& range,
                      std::string_view& badPart) {
    std::string_view part[3];
    for (int i = 0; i < 3; ++i) {
        const auto colon = text.find(':');
        if ((i < 2) == (colon == std::string_view::npos)) return RangeStatus::notFromToStep;
        part[i] = text.substr(0, colon);
        text = i < 2 ? text.substr(colon + 1) : std::string_view();
    }
    double number[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!readFiniteNumber(part[i], number[i])) {
            badPart = part[i];
            return RangeStatus::notANumber;
        }
    }
    const double from = number[0], to = number[1], step = number[2];
    if (step == 0) return RangeStatus::zeroStep;
    const double span = (to - from) / step;
    if (span < 0) return RangeStatus::stepAwayFromTo;
    const double count = std::floor(span + 1e-6) + 1;
    if (!(count <= static_cast<double>(mostValues))) return RangeStatus::tooManyValues;
    range = Range{from, to, step, std::max(decimalsOf(part[0]), decimalsOf(part[2])),
                  static_cast<std::size_t>(count)};
    return RangeStatus::ok;
}
