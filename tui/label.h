#pragma once

#include <string>

#include "tui/view.h"

// A caption linked to a control: a click on it, or its Alt+hot letter,
// focuses the control, and it is highlighted while the control has the focus.
class TLabel : public TView {
public:
    TLabel(const TRect& bounds, std::string_view text, TView* link);

    void draw() override;
    void handleEvent(TEvent& event) override;

    std::string text;  // code page 866, may hold a ~hot~ letter
    TView* link;

private:
    bool light = false;
};
