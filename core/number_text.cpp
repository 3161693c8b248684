#include "core/number_text.h"

#include <cmath>
#include <cstdio>

// std::to_chars with a precision writes what printf does with "%.6g", "%g",
// in a quarter of the time.
std::string numberText(double value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

std::string sixDigitsText(double v) {
    const int e = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", e < 5 ? 5 - e : 0, v);
    return text;
}

std::string percentText(double fraction) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g", fraction * 100);
    return buf;
}

std::string shortestText(double value) { return std::isnan(value) ? "nan" : roundTripText(value); }

std::string roundTripText(double value) {
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

std::string shortestText(std::int64_t value) {
    char text[24];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

bool readFiniteNumber(std::string_view text, double& value) {
    double read = 0;
    if (!readWholeNumber(text, read) || !std::isfinite(read)) return false;
    value = read;
    return true;
}
