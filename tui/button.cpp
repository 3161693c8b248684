/*
 * Draws a push button and turns clicks, hot keys, Space and the cmDefault broadcast into its
 * command through press(). The flag amDefault marks the button that answers cmDefault. It follows
 * the focus: setState() calls makeDefault(), whose broadcast makes the bfDefault button in the
 * same owner give up or take back the role. The flag down lasts only while a click is being
 * tracked and selects the pressed look.
 */
#include "tui/button.h"

#include <algorithm>

#include "core/cp866.h"
#include "tui/driver/keys.h"
#include "tui/group.h"
#include "tui/palette.h"

TButton::TButton(const TRect& bounds, std::string_view aTitle, std::uint16_t aCommand,
                 std::uint16_t aFlags)
    : TView(bounds),
      title(aTitle),
      command(aCommand),
      flags(aFlags),
      amDefault((aFlags & bfDefault) != 0) {
    // The pre- and post-process options let the button see keys meant for the focused view;
    // handleEvent() reads the owner's phase to tell which pass it is in.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
}

void TButton::draw() { drawState(down); }

void TButton::drawState(bool isDown) {
    const bool enabled = commandEnabled(command);
    const std::uint8_t attr = !enabled              ? pal::buttonDisabled
                              : getState(sfFocused) ? pal::buttonSelected
                              : amDefault           ? pal::buttonDefault
                                                    : pal::buttonNormal;
    const int w = size.x - 1;  // the last column holds the shadow
    const int shift = isDown ? 1 : 0;
    // Blanks the whole area first, because the face covers different columns when up and when
    // pressed. For a width of 10, w is 9: the face fills columns 0 to 8 when up and 1 to 9 when
    // down.
    for (int y = 0; y < size.y; ++y) writeChar(0, y, ' ', pal::buttonShadow, size.x);
    for (int y = 0; y < size.y - 1; ++y) writeChar(shift, y, ' ', attr, w);
    const int len = cstrLen(title);
    // Centred on the face, not on the full width: "Given" on a button 10 wide gives (9 - 5) / 2 =
    // 2. A title longer than the face starts at column 0.
    const int x = (flags & bfLeftJust) ? 1 : std::max(0, (w - len) / 2);
    writeCStr(shift + x, std::max(0, (size.y - 2) / 2), title, attr,
              enabled ? pal::buttonHot : attr);
    // A pressed face covers the shadow column, so the shadow glyphs are drawn only in the up
    // state.
    if (!isDown) {
        writeChar(w, 0, cp866::box::lowerHalf, pal::buttonShadow);
        for (int y = 1; y < size.y - 1; ++y)
            writeChar(w, y, cp866::box::fullBlock, pal::buttonShadow);
        writeChar(1, size.y - 1, cp866::box::upperHalf, pal::buttonShadow, w);
    }
}

void TButton::press() {
    // Either way the button itself travels as infoPtr, so the receiver can tell which one was
    // pressed.
    if (flags & bfBroadcast)
        message(owner, evBroadcast, command, this);
    else
        putEvent(TEvent::command(command, this));
}

void TButton::makeDefault(bool enable) {
    // A bfDefault button changes amDefault only in answer to other buttons' broadcasts, never
    // through its own focus.
    if (flags & bfDefault) return;
    message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
    drawView();
}

void TButton::setState(std::uint16_t aState, bool enable) {
    // The base class runs first so that sfFocused is already up to date when makeDefault()
    // redraws.
    TView::setState(aState, enable);
    if (aState & sfFocused) makeDefault(enable);
}

// A click presses the button without taking the focus (TView::handleEvent
// would select it), as its hot key and Enter do.
void TButton::handleEvent(TEvent& event) {
    const bool enabled = commandEnabled(command);
    switch (event.what) {
        case evMouseDown: {
            // A disabled button still consumes the click.
            if (!enabled) {
                clearEvent(event);
                break;
            }
            // Leaves out the shadow column and bottom row, but max() keeps a button one row high
            // clickable.
            const TRect face{0, 0, size.x - 1, std::max(1, size.y - 1)};
            bool inside = true;
            // The body runs once for the mouse-down itself, so the button shows as pressed at
            // once; after that it redraws only when the pointer crosses the edge of the face.
            do {
                inside = face.contains(makeLocal(event.mouse.where));
                if (inside != down) {
                    down = inside;
                    drawView();
                }
            } while (mouseEvent(event, evMouseMove | evMouseAuto));
            // Tested again because the event that ended the loop may lie elsewhere than the last
            // one tracked.
            inside = face.contains(makeLocal(event.mouse.where));
            down = false;
            drawView();
            if (inside) press();
            clearEvent(event);
            break;
        }
        case evKeyDown: {
            // Alt+hot letter always; the plain letter when no focused view
            // took it; Space when focused.
            const bool unclaimed = owner && owner->currentPhase() == TGroup::phPostProcess;
            // Both fields are tested because a space can arrive as kbSpace or, like other
            // printable characters, with keyCode 0 and only charCode set.
            const bool space = getState(sfFocused) &&
                               (event.keyDown.keyCode == kbSpace || event.keyDown.charCode == ' ');
            if (enabled && (matchesHotKey(event.keyDown, hotKeyOf(title), unclaimed) || space)) {
                press();
                clearEvent(event);
            }
            break;
        }
        case evBroadcast:
            switch (event.message.command) {
                case cmDefault:
                    if (amDefault && enabled) {
                        press();
                        clearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    if (flags & bfDefault) {
                        // A grab turns the role off here and a release turns it back on, so Enter
                        // goes to the focused button in between.
                        amDefault = event.message.command == cmReleaseDefault;
                        drawView();
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}
