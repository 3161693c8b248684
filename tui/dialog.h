#pragma once

#include "tui/window.h"

// A modal window: Esc cancels, Enter presses the default button, and the
// commands OK, Cancel, Yes and No end it once valid() accepts them.
class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string_view title);

    void handleEvent(TEvent& event) override;
    // Cancel is accepted without asking the subviews.
    bool valid(std::uint16_t command) override;
};
