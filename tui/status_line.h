#pragma once

#include <cstdint>
#include <vector>

#include "tui/view.h"

struct TStatusItem {
    const char* text;  // code page 866, may hold ~hot~ letters
    std::uint16_t keyCode;
    std::uint16_t command;
};

// The items shown while the help context lies in [min, max].
struct TStatusDef {
    std::uint16_t min;
    std::uint16_t max;
    std::vector<TStatusItem> items;
};

// The bottom line of the screen: clickable key hints whose keys act
// everywhere, modal dialogs included.
class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    void draw() override;
    // Turns a key or click of one of its items into that item's command.
    void handleEvent(TEvent& event) override;

    std::uint16_t helpCtx = 0;

private:
    const std::vector<TStatusItem>* items() const;
    int itemAt(TPoint global) const;

    std::vector<TStatusDef> defs;
    int pressed = -1;
    bool tracking = false;
};
