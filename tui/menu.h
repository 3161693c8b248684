#pragma once

#include <cstdint>
#include <vector>

#include "tui/view.h"

// One entry of a pull-down menu; an entry without a name is a separator.
struct TMenuItem {
    const char* name = nullptr;  // code page 866, may hold a ~hot~ letter
    std::uint16_t command = 0;
    std::uint16_t keyCode = 0;
    std::uint16_t helpCtx = 0;
    const char* keyText = nullptr;  // shown at the right, e.g. "Alt-1"

    static TMenuItem separator() { return {}; }
    bool isSeparator() const { return name == nullptr; }
};

struct TSubMenu {
    const char* name;
    std::uint16_t keyCode;
    std::uint16_t helpCtx;
    std::vector<TMenuItem> items;
};

class TMenuBox;

// The top line of the screen with its pull-down menus. It opens on its hot
// keys, on cmMenu (F10) and on a click; item shortcuts act from anywhere the
// bar sees the keys. While a menu is open, any item's shortcut and any
// command from the status line close it and act.
class TMenuBar : public TView {
public:
    TMenuBar(const TRect& bounds, std::vector<TSubMenu> menus);

    void draw() override;
    void handleEvent(TEvent& event) override;

    const std::vector<TSubMenu>& menus() const { return subMenus; }

private:
    // Runs the open menu until an item is chosen or the menu is left.
    void run(int menu, bool byMouse);
    int menuAt(TPoint global) const;
    // The submenu whose hot key is keyCode, or -1.
    int menuWithKey(std::uint16_t keyCode) const;
    // The item of any submenu whose shortcut is keyCode, or null.
    const TMenuItem* itemWithKey(std::uint16_t keyCode) const;
    int titleX(int menu) const;

    std::vector<TSubMenu> subMenus;
    int selected = -1;
};

// The pull-down box of one submenu while it is open.
class TMenuBox : public TView {
public:
    TMenuBox(TPoint where, const TSubMenu& menu);

    void draw() override;

    int itemAt(TPoint global) const;
    // The choosable item whose ~hot~ letter the key is (plain or with Alt), or -1.
    int itemWithHotKey(const KeyDownEvent& key) const;
    // Moves the highlight by step, skipping separators and wrapping.
    void step(int by);
    bool choosable(int index) const;

    const TSubMenu& menu;
    int current = -1;
};
