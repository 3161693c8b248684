#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

// The texts of numbers, for every front end and output.

// A value as a field shows it and a user types it: "%g", six significant
// digits ("6666.67", "1e-05"); always fits a numeric field.
std::string numberText(double value);
// The same text as the whole of text, in its storage.
void assignNumberText(std::string& text, double value);

// Fixed notation with six significant digits or more (all of the integer
// part), so that the trailing zeros of a figure show too ("6.00000",
// "0.000325782", "2088095"), as the property tables print them.
std::string sixDigitsText(double value);

// A fraction as a percentage, three significant digits (0.016 -> "1.6").
std::string percentText(double fraction);

// The shortest text that reads back as the same double ("0.3", "1e-05",
// "10000"); a not-a-number of either sign is "nan", the infinities "inf" and
// "-inf".
std::string shortestText(double value);
// An integer's digits.
std::string shortestText(std::int64_t value);
// The same texts appended to out.
void appendShortestText(std::string& out, double value);
void appendShortestText(std::string& out, std::int64_t value);
// The shortest text that reads back, as std::to_chars writes it: the same
// but that a not-a-number keeps its sign ("-nan").
std::string roundTripText(double value);

// Whether the whole text is a number of type T, read as std::from_chars
// reads it (no blanks, no sign '+', nothing left over; a double correctly
// rounded, "inf" and "nan" included). On failure value is untouched.
template <class T>
bool readWholeNumber(std::string_view text, T& value) {
    T read{};
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, read);
    if (r.ec != std::errc() || r.ptr != end) return false;
    value = read;
    return true;
}

// The same for a finite double only.
bool readFiniteNumber(std::string_view text, double& value);
