/*
 * Writes a double as its shortest round-trip text, giving every not-a-number one spelling.
 */
#include "batch/number_text.h"

#include <charconv>
#include <cmath>

std::string shortestText(double value) {
    if (std::isnan(value)) return "nan";
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}
