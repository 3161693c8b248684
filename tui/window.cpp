/*
 * Draws a framed, titled window and lets the user move it, close it and tab through its views.
 * handleEvent() takes presses on the top row before the subviews see them; other events go to
 * TGroup first, and what is left is tried as a command or Tab. Mouse drags, keyboard moves and the
 * close icon each run a nested loop that reads events until the release or a final key.
 */
#include "tui/window.h"

#include <algorithm>

#include "core/cp866.h"
#include "tui/driver/keys.h"
#include "tui/palette.h"

namespace {
constexpr int kIconX = 2;  // the close icon takes columns 2..4 of the top line
}

TWindow::TWindow(const TRect& bounds, std::string_view aTitle) : TGroup(bounds), title(aTitle) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect;
}

std::uint8_t TWindow::bodyAttr() const { return pal::dialogBody; }

void TWindow::draw() {
    const std::uint8_t body = bodyAttr();
    const bool active = getState(sfActive);
    const std::uint8_t frame = getState(sfDragging) ? pal::dialogFrameDragging
                               : active             ? pal::dialogFrameActive
                                                    : pal::dialogFramePassive;
    // The double frame marks the active window and gives way to single lines during a move.
    const bool dbl = active && !getState(sfDragging);
    const int w = size.x, h = size.y;
    for (int y = 0; y < h; ++y) writeChar(0, y, ' ', body, w);
    const std::uint8_t hz = dbl ? cp866::box::doubleHorizontal : cp866::box::horizontal,
                       vt = dbl ? cp866::box::doubleVertical : cp866::box::vertical;
    writeChar(0, 0, dbl ? cp866::box::doubleTopLeft : cp866::box::topLeft, frame);
    writeChar(1, 0, hz, frame, w - 2);
    writeChar(w - 1, 0, dbl ? cp866::box::doubleTopRight : cp866::box::topRight, frame);
    for (int y = 1; y < h - 1; ++y) {
        writeChar(0, y, vt, frame);
        writeChar(w - 1, y, vt, frame);
    }
    writeChar(0, h - 1, dbl ? cp866::box::doubleBottomLeft : cp866::box::bottomLeft, frame);
    writeChar(1, h - 1, hz, frame, w - 2);
    writeChar(w - 1, h - 1, dbl ? cp866::box::doubleBottomRight : cp866::box::bottomRight, frame);

    if (!title.empty()) {
        const int len = static_cast<int>(title.size());
        // Ten columns stay free, so a title cut to fit starts at column 5. Example: w = 40 and 12
        // letters give x = 14, with blanks at 13 and 26.
        const int room = w - 10;
        if (room > 0) {
            const int shown = std::min(len, room);
            const int x = (w - shown) / 2;
            writeChar(x - 1, 0, ' ', frame);
            writeStr(x, 0, std::string_view(title).substr(0, static_cast<std::size_t>(shown)),
                     frame);
            writeChar(x + shown, 0, ' ', frame);
        }
    }
    // Drawn after the title, whose leading blank can fall on column 4, where the closing bracket
    // belongs.
    if ((flags & wfClose) && active && w > kIconX + 4) {
        writeChar(kIconX, 0, '[', frame);
        writeChar(kIconX + 1, 0, 0xFE, pal::dialogIcon);
        writeChar(kIconX + 2, 0, ']', frame);
    }
    drawSubViews();
}

void TWindow::setState(std::uint16_t aState, bool enable) {
    TGroup::setState(aState, enable);
    // Activity follows selection. The inner call carries no sfSelected, so the recursion stops
    // there.
    if (aState & sfSelected) setState(sfActive, enable);
}

void TWindow::close() {
    // destroy() deletes this window, so a caller must not touch it afterwards. valid() can refuse
    // the close.
    if (valid(cmClose)) TObject::destroy(this);
}

// Without an owner the limits are the window's own bounds, which makes clampOrigin() hold it where
// it is.
TRect TWindow::dragLimits() const { return owner ? owner->getExtent() : getBounds(); }

// Keeps the window inside its owner where it fits, and its top-left corner
// on the owner's extent where it does not.
TPoint TWindow::clampOrigin(TPoint p) const {
    const TRect lim = dragLimits();
    const int maxX = lim.b.x - size.x, maxY = lim.b.y - size.y;
    // std::clamp needs the lower bound first, and maxX is negative for a window wider than its
    // owner. In 80 columns a 20-column window gets x from 0 to 60, and a 100-column one from -20
    // to 0.
    p.x = std::clamp(p.x, std::min(lim.a.x, maxX), std::max(lim.a.x, maxX));
    p.y = std::clamp(p.y, std::min(lim.a.y, maxY), std::max(lim.a.y, maxY));
    return p;
}

void TWindow::dragWithMouse(TEvent& event) {
    // Fixed before the window moves, so the grabbed cell stays under the mouse: grabbed at (3, 0),
    // a mouse at (20, 8) in the owner puts the origin at (17, 8) before clamping.
    const TPoint grab = makeLocal(event.mouse.where);
    setState(sfDragging, true);
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        const TPoint inOwner = owner->makeLocal(event.mouse.where);
        origin = clampOrigin(inOwner - grab);
        drawView();
    }
    setState(sfDragging, false);
}

void TWindow::moveWithKeyboard() {
    const TPoint saved = origin;
    setState(sfDragging, true);
    bool moving = true;
    while (moving) {
        TEvent e;
        getEvent(e);
        if (e.what != evKeyDown) continue;  // only keys act; the mouse is ignored
        TPoint p = origin;
        // Read for each key, since the owner can be resized while the loop runs.
        const TRect lim = dragLimits();
        switch (e.keyDown.keyCode) {
            case kbLeft:
                --p.x;
                break;
            case kbRight:
                ++p.x;
                break;
            case kbUp:
                --p.y;
                break;
            case kbDown:
                ++p.y;
                break;
            case kbHome:
                p.x = lim.a.x;
                break;
            case kbEnd:
                p.x = lim.b.x - size.x;
                break;
            case kbPgUp:
                p.y = lim.a.y;
                break;
            case kbPgDn:
                p.y = lim.b.y - size.y;
                break;
            case kbEsc:
                // Esc goes back to the starting place, while Enter keeps the one reached; both
                // still pass through the clamp below.
                p = saved;
                [[fallthrough]];
            case kbEnter:
                moving = false;
                break;
            default:
                break;
        }
        origin = clampOrigin(p);
        drawView();
    }
    setState(sfDragging, false);
}

bool TWindow::trackCloseIcon(TEvent& event) {
    auto onIcon = [&](const TEvent& e) {
        const TPoint p = makeLocal(e.mouse.where);
        return p.y == 0 && p.x >= kIconX && p.x <= kIconX + 2;
    };
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    // The loop leaves the release in event, so sliding off the icon before letting go cancels the
    // close.
    return onIcon(event);
}

void TWindow::handleEvent(TEvent& event) {
    if (event.what == evMouseDown && owner) {
        const TPoint p = makeLocal(event.mouse.where);
        if (p.y == 0) {
            if (!(state & (sfSelected | sfDisabled))) select();
            if ((flags & wfClose) && getState(sfActive) && p.x >= kIconX && p.x <= kIconX + 2) {
                // Posted rather than closed here: close() could delete the window while
                // clearEvent() below still needs it. The pointer tells which window is meant.
                if (trackCloseIcon(event)) putEvent(TEvent::command(cmClose, this));
            } else if (flags & wfMove) {
                dragWithMouse(event);
            }
            clearEvent(event);
            return;
        }
    }
    TGroup::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
            case cmResize:
                if (flags & wfMove) {
                    clearEvent(event);
                    moveWithKeyboard();
                }
                break;
            case cmClose:
                if ((flags & wfClose) &&
                    (event.message.infoPtr == nullptr || event.message.infoPtr == this)) {
                    // Cleared first, because close() may delete this object.
                    clearEvent(event);
                    // A modal window is sent cmCancel instead of being deleted while it is still
                    // modal.
                    if (getState(sfModal))
                        putEvent(TEvent::command(cmCancel));
                    else
                        close();
                }
                break;
            default:
                break;
        }
    } else if (event.what == evKeyDown) {
        // Tab gets here only if TGroup::handleEvent() left it unused.
        if (event.keyDown.keyCode == kbTab) {
            selectNext(false);
            clearEvent(event);
        } else if (event.keyDown.keyCode == kbShiftTab) {
            selectNext(true);
            clearEvent(event);
        }
    }
}
