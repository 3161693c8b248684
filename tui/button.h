#pragma once

#include <string>

#include "tui/view.h"

// A push button with the classic shadow. A default button (bfDefault)
// answers Enter unless another button has the focus; a broadcast button
// (bfBroadcast) delivers its command to its owner at once. A click presses
// it without moving the focus; Tab and Shift-Tab focus it.
class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string_view title, std::uint16_t command,
            std::uint16_t flags);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;

    void press();

    std::string title;  // code page 866, may hold a ~hot~ letter
    std::uint16_t command;
    std::uint16_t flags;

private:
    void makeDefault(bool enable);
    void drawState(bool down);

    bool amDefault;
    bool down = false;
};
