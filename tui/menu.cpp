/*
 * Shows a row of menu titles and runs the pull-down box of one of them in an event loop of its
 * own. TMenuBar::handleEvent either turns an item's shortcut into its command on the spot or calls
 * run, which inserts a TMenuBox into the bar's owner and steers it until something is chosen or
 * the menu is left. The chosen command is posted only after the box is destroyed. A box refers to
 * the bar's own TSubMenu without copying it, so subMenus must not change while a box is open.
 */
#include "tui/menu.h"

#include <algorithm>

#include "core/cp866.h"
#include "tui/driver/keys.h"
#include "tui/group.h"
#include "tui/palette.h"

namespace {
// The WordStar keys of a menu: Ctrl-E is Up, Ctrl-X is Down.
std::uint16_t wordStarKey(std::uint16_t keyCode) {
    switch (keyCode) {
        case kbCtrlE:
            return kbUp;
        case kbCtrlX:
            return kbDown;
        default:
            return keyCode;
    }
}

int textLen(const char* s) { return s ? cstrLen(s) : 0; }

// Sizes the box to its widest item, with the frame around it. A name of 4 and a keyText of 2 need
// 4 + (2 + 3) + 2 = 11 columns inside, 13 with the frame; the 3 is the gap between the two texts.
TRect boxBounds(TPoint where, const TSubMenu& menu) {
    int inner = 10;
    for (const TMenuItem& it : menu.items)
        if (!it.isSeparator())
            inner =
                std::max(inner, textLen(it.name) + (it.keyText ? textLen(it.keyText) + 3 : 0) + 2);
    return {where, where + TPoint{inner + 2, static_cast<int>(menu.items.size()) + 2}};
}
}  // namespace

TMenuBar::TMenuBar(const TRect& bounds, std::vector<TSubMenu> menus)
    : TView(bounds), subMenus(std::move(menus)) {
    // The bar sees keys before the current view does, so shortcuts work whatever has the focus.
    options |= ofPreProcess;
}

// Each title takes its length plus a blank on either side. Titles of 4 and 6 characters start at
// columns 1 and 7, and a third would start at 15. menuAt and draw rely on the same spacing.
int TMenuBar::titleX(int menu) const {
    int x = 1;
    for (int i = 0; i < menu; ++i) x += textLen(subMenus[static_cast<std::size_t>(i)].name) + 2;
    return x;
}

int TMenuBar::menuAt(TPoint global) const {
    const TPoint p = makeLocal(global);
    if (p.y != 0) return -1;
    for (int i = 0; i < static_cast<int>(subMenus.size()); ++i) {
        const int x = titleX(i);
        if (p.x >= x && p.x < x + textLen(subMenus[static_cast<std::size_t>(i)].name) + 2) return i;
    }
    return -1;
}

void TMenuBar::draw() {
    writeChar(0, 0, ' ', pal::menuNormal, size.x);
    for (int i = 0; i < static_cast<int>(subMenus.size()); ++i) {
        const bool sel = i == selected;
        const int x = titleX(i);
        const std::uint8_t attr = sel ? pal::menuSelected : pal::menuNormal;
        writeChar(x, 0, ' ', attr);
        const int n = writeCStr(x + 1, 0, subMenus[static_cast<std::size_t>(i)].name, attr,
                                sel ? pal::menuSelectedHot : pal::menuHot);
        writeChar(x + 1 + n, 0, ' ', attr);
    }
}

void TMenuBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        const int m = menuAt(event.mouse.where);
        // The position has to be read before this, as clearing ends the event.
        clearEvent(event);
        if (m >= 0) run(m, true);
    } else if (event.what == evCommand && event.message.command == cmMenu) {
        clearEvent(event);
        if (!subMenus.empty()) run(0, false);
    } else if (event.what == evKeyDown) {
        if (const int m = menuWithKey(event.keyDown.keyCode); m >= 0) {
            clearEvent(event);
            run(m, false);
            return;
        }
        if (const TMenuItem* item = itemWithKey(event.keyDown.keyCode)) {
            // The key event becomes the command event in place, so the caller goes on with the
            // command. The key of a disabled item is swallowed.
            if (commandEnabled(item->command))
                event = TEvent::command(item->command);
            else
                clearEvent(event);
        }
    }
}

int TMenuBar::menuWithKey(std::uint16_t keyCode) const {
    // Without this test, a key event that carries no code would match an entry whose keyCode is
    // kbNoKey.
    if (keyCode == kbNoKey) return -1;
    for (int i = 0; i < static_cast<int>(subMenus.size()); ++i)
        if (subMenus[static_cast<std::size_t>(i)].keyCode == keyCode) return i;
    return -1;
}

const TMenuItem* TMenuBar::itemWithKey(std::uint16_t keyCode) const {
    if (keyCode == kbNoKey) return nullptr;
    for (const TSubMenu& m : subMenus)
        for (const TMenuItem& it : m.items)
            if (!it.isSeparator() && it.keyCode == keyCode) return &it;
    return nullptr;
}

void TMenuBar::run(int menu, bool byMouse) {
    // The box is inserted into the owner and not into the bar, so without an owner no menu can
    // open.
    TGroup* const top = owner;
    if (!top) return;
    TMenuBox* box = nullptr;
    auto open = [&](int m) {
        if (box) TObject::destroy(box);
        selected = m;
        // The box needs owner coordinates: the point below the title is made global, then the
        // owner's origin is taken off.
        const TPoint at = makeGlobal({titleX(m), 1}) - top->makeGlobal({0, 0});
        box = new TMenuBox(at, subMenus[static_cast<std::size_t>(m)]);
        // Opened by key, the box starts with its first item highlighted, since step(1) from -1
        // lands on 0 or the next item that is no separator. Opened by mouse, it starts with none.
        if (!byMouse) box->step(1);
        top->insert(box);
        drawView();
    };
    open(menu);
    std::uint16_t chosen = 0;
    bool done = false;
    while (!done) {
        TEvent e;
        getEvent(e);
        const int count = static_cast<int>(subMenus.size());
        if (e.what == evKeyDown) {
            const std::uint16_t k = wordStarKey(e.keyDown.keyCode);
            // open reads this by reference, so menus opened after any key press start with a
            // highlighted item.
            byMouse = false;
            if (k == kbEsc || k == kbF10) {
                done = true;
            } else if (k == kbLeft || k == kbRight) {
                // Adding count - 1 goes one back without a negative remainder: with 4 menus, Left
                // from 0 gives 3 % 4 = 3.
                open((selected + (k == kbLeft ? count - 1 : 1)) % count);
            } else if (k == kbUp || k == kbDown) {
                box->step(k == kbUp ? -1 : 1);
            } else if (k == kbHome || k == kbEnd) {
                // Step in from just outside the first or the last item.
                box->current = k == kbHome ? -1 : static_cast<int>(box->menu.items.size());
                box->step(k == kbHome ? 1 : -1);
            } else if (k == kbEnter) {
                // The highlight can rest on a disabled item; Enter there does nothing and the menu
                // stays open.
                if (box->choosable(box->current)) {
                    chosen = box->menu.items[static_cast<std::size_t>(box->current)].command;
                    done = true;
                }
            } else if (const int hot = box->itemWithHotKey(e.keyDown); hot >= 0) {
                chosen = box->menu.items[static_cast<std::size_t>(hot)].command;
                done = true;
            } else if (const int m = menuWithKey(k); m >= 0) {
                open(m);
            } else if (const TMenuItem* item = itemWithKey(k)) {
                // Any item's shortcut closes the menu and acts.
                chosen = commandEnabled(item->command) ? item->command : 0;
                done = true;
            }
        } else if (e.what == evCommand) {
            // A status line item, by key or click: the menu closes and the
            // command acts; cmMenu (F10) only closes it.
            if (e.message.command != cmMenu) chosen = e.message.command;
            done = true;
        } else if (e.what & evMouse) {
            const int m = menuAt(e.mouse.where);
            const int item = box->itemAt(e.mouse.where);
            // The bar's row and the box's items never overlap, so when a title is hit, item is -1
            // and the old box's index is not used on the new one.
            if (m >= 0 && m != selected) open(m);
            if (item >= 0)
                box->current =
                    box->menu.items[static_cast<std::size_t>(item)].isSeparator() ? -1 : item;
            if (e.what == evMouseDown && m < 0 && item < 0) {
                done = true;  // a click elsewhere leaves the menu
            } else if (e.what == evMouseUp && item >= 0 && box->choosable(item)) {
                chosen = box->menu.items[static_cast<std::size_t>(item)].command;
                done = true;
            }
            drawView();
        }
    }
    // The box goes before the command is posted, so the command is handled with the menu closed. A
    // chosen of 0 posts nothing.
    TObject::destroy(box);
    selected = -1;
    drawView();
    if (chosen) putEvent(TEvent::command(chosen));
}

TMenuBox::TMenuBox(TPoint where, const TSubMenu& aMenu)
    : TView(boxBounds(where, aMenu)), menu(aMenu) {
    state |= sfShadow;
}

// Takes any index, including the -1 of no highlight and values past the end, so callers need not
// check the range.
bool TMenuBox::choosable(int index) const {
    if (index < 0 || index >= static_cast<int>(menu.items.size())) return false;
    const TMenuItem& it = menu.items[static_cast<std::size_t>(index)];
    return !it.isSeparator() && commandEnabled(it.command);
}

// Tries each item at most once, so a menu of separators alone keeps its highlight and an empty one
// never divides by zero. Adding n mends the negative remainder: from 0 back by one among 4 items,
// (-1 % 4 + 4) % 4 = 3.
void TMenuBox::step(int by) {
    const int n = static_cast<int>(menu.items.size());
    int i = current;
    for (int k = 0; k < n; ++k) {
        i = ((i + by) % n + n) % n;
        if (!menu.items[static_cast<std::size_t>(i)].isSeparator()) {
            current = i;
            break;
        }
    }
    drawView();
}

int TMenuBox::itemWithHotKey(const KeyDownEvent& key) const {
    for (int i = 0; i < static_cast<int>(menu.items.size()); ++i)
        if (choosable(i) &&
            matchesHotKey(key, hotKeyOf(menu.items[static_cast<std::size_t>(i)].name), true))
            return i;
    return -1;
}

// Item i is on row i + 1, below the frame. The index may be that of a separator, which the caller
// has to test for.
int TMenuBox::itemAt(TPoint global) const {
    const TPoint p = makeLocal(global);
    if (p.x < 1 || p.x >= size.x - 1 || p.y < 1 || p.y >= size.y - 1) return -1;
    return p.y - 1;
}

void TMenuBox::draw() {
    const std::uint8_t n = pal::menuNormal;
    const int w = size.x;
    writeChar(0, 0, cp866::box::topLeft, n);
    writeChar(1, 0, cp866::box::horizontal, n, w - 2);
    writeChar(w - 1, 0, cp866::box::topRight, n);
    int y = 1;
    for (int i = 0; i < static_cast<int>(menu.items.size()); ++i, ++y) {
        const TMenuItem& it = menu.items[static_cast<std::size_t>(i)];
        if (it.isSeparator()) {
            writeChar(0, y, cp866::box::teeRight, n);
            writeChar(1, y, cp866::box::horizontal, n, w - 2);
            writeChar(w - 1, y, cp866::box::teeLeft, n);
            continue;
        }
        const bool sel = i == current;
        const bool enabled = commandEnabled(it.command);
        const std::uint8_t attr = sel ? (enabled ? pal::menuSelected : pal::menuSelectedDisabled)
                                      : (enabled ? pal::menuNormal : pal::menuDisabled);
        // On a disabled item the hot letter takes the item's own colour and does not stand out.
        const std::uint8_t hot = !enabled ? attr : sel ? pal::menuSelectedHot : pal::menuHot;
        writeChar(0, y, cp866::box::vertical, n);
        writeChar(1, y, ' ', attr, w - 2);
        writeChar(w - 1, y, cp866::box::vertical, n);
        writeCStr(2, y, it.name, attr, hot);
        if (it.keyText) writeCStr(w - 2 - textLen(it.keyText), y, it.keyText, attr, attr);
    }
    // The loop has left y one past the last item, on the bottom row of the frame.
    writeChar(0, y, cp866::box::bottomLeft, n);
    writeChar(1, y, cp866::box::horizontal, n, w - 2);
    writeChar(w - 1, y, cp866::box::bottomRight, n);
}
