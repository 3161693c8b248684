#pragma once

#include <string>

#include "tui/group.h"

// Window flags.
enum : std::uint8_t {
    wfMove = 0x01,
    wfClose = 0x04,
};

// A framed group with a title. It draws its own frame: double when active,
// the title centred, the close icon [■] at the left of the top line.
class TWindow : public TGroup {
public:
    TWindow(const TRect& bounds, std::string_view title);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;

    void close();

    std::string title;  // code page 866
    std::uint8_t flags = wfMove | wfClose;

protected:
    virtual std::uint8_t bodyAttr() const;

private:
    TRect dragLimits() const;
    TPoint clampOrigin(TPoint p) const;
    void dragWithMouse(TEvent& event);
    // Ctrl-F5: arrows move, Home/End/PgUp/PgDn go to the edges, Enter keeps
    // the place, Esc goes back; mouse events are dropped meanwhile.
    void moveWithKeyboard();
    bool trackCloseIcon(TEvent& event);
};
