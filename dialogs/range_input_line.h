#pragma once

#include "tui/input_line.h"

// The numeric field: an input line whose data is one double. The text is
// checked against the limits only when the dialog is validated with
// cmCheckLimits.
class TRangeInputLine : public TInputLine {
public:
    TRangeInputLine(const TRect& bounds, double lower, double upper);

    bool valid(std::uint16_t command) override;
    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    // Converts the whole text to a number; false if any of it is left over
    // or nothing converts.
    virtual bool parseValue(double& out, const char* text);

    double maxValue;
    double minValue;
};
