#include "dialogs/range_input_line.h"

#include <cstring>

#include "core/commands.h"
#include "core/number_text.h"
#include "core/numeric_field.h"
#include "dialogs/outcome_box.h"

namespace {
constexpr int kFieldLength = 20;  // 19 characters and the terminator
}

TRangeInputLine::TRangeInputLine(const TRect& bounds, double lower, double upper)
    : TInputLine(bounds, kFieldLength), maxValue(upper), minValue(lower) {}

bool TRangeInputLine::parseValue(double& out, const char* text) {
    return parseFieldText(text, out);
}

bool TRangeInputLine::valid(std::uint16_t command) {
    if (!TInputLine::valid(command)) return false;
    if (command != cmCheckLimits || !(options & ofSelectable)) return true;
    return showOutcome(checkFieldText(data.c_str(), minValue, maxValue));
}

std::size_t TRangeInputLine::dataSize() { return sizeof(double); }

void TRangeInputLine::getData(void* rec) {
    double value = 0;
    if (parseValue(value, data.c_str())) std::memcpy(rec, &value, sizeof value);
}

void TRangeInputLine::setData(void* rec) {
    double value = 0;
    std::memcpy(&value, rec, sizeof value);
    setText(std::string_view(numberText(value)).substr(0, kFieldLength - 1));
}
