#pragma once

#include <string>
#include <vector>

#include "tui/view.h"

// Text that wraps at word boundaries within the view and breaks at '\n'.
class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string_view text);

    void draw() override;

    std::string text;  // code page 866
};

// Splits text into lines of at most width cells: at '\n', else after the
// last blank that fits, else hard at the width.
std::vector<std::string> wrapText(std::string_view text, int width);
