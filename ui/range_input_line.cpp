/*
 * Edits a double as text and exchanges it with a record as raw bytes. setData formats the record's
 * number, valid checks the text against the limits, and getData parses it back. Checking and
 * reading share parseValue, so both accept the same spellings.
 */
#include "ui/range_input_line.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/commands.h"
#include "tui/driver/cp866.h"
#include "tui/message_box.h"

namespace {
constexpr int kFieldLength = 20;  // 19 characters and the terminator
}

TRangeInputLine::TRangeInputLine(const TRect& bounds, double lower, double upper)
    : TInputLine(bounds, kFieldLength), maxValue(upper), minValue(lower) {}

bool TRangeInputLine::parseValue(double& out, const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The whole text must be consumed: "12abc" stops after 2 of 5 characters and is refused.
    if (static_cast<std::size_t>(end - text) != std::strlen(text)) return false;
    // Empty text gets past the length test as 0 == 0 and is caught here.
    if (end == text) return false;
    out = value;
    return true;
}

bool TRangeInputLine::valid(std::uint16_t command) {
    if (!TInputLine::valid(command)) return false;
    // Only cmCheckLimits on a selectable field goes on to the limits, which are themselves
    // accepted values.
    if (command != cmCheckLimits || !(options & ofSelectable)) return true;
    double value = 0;
    if (!parseValue(value, data.c_str())) {
        messageBox("Не задано или не верно введено значение"_cp, mfError | mfOKButton);
        return false;
    }
    // Quiet comparisons: a NaN is refused without raising the invalid flag
    // that the next calculation's check would count.
    if (std::isgreater(value, maxValue) || std::isless(value, minValue) || std::isnan(value)) {
        char text[96];
        std::snprintf(text, sizeof text, "Значение '%g' выходит за рамки допустимого"_cp, value);
        messageBox(text, mfError | mfOKButton);
        return false;
    }
    return true;
}

std::size_t TRangeInputLine::dataSize() { return sizeof(double); }

void TRangeInputLine::getData(void* rec) {
    double value = 0;
    // Text that does not parse leaves the record's old value in place.
    if (parseValue(value, data.c_str())) std::memcpy(rec, &value, sizeof value);
}

void TRangeInputLine::setData(void* rec) {
    double value = 0;
    std::memcpy(&value, rec, sizeof value);
    char text[32];
    // %g keeps six significant digits: 1234567 becomes 1.23457e+06, which getData reads back as
    // 1234570.
    std::snprintf(text, sizeof text, "%g", value);
    setText(std::string_view(text).substr(0, kFieldLength - 1));
}
