/*
 * Gives a window its dialog keys and closing commands. TWindow handles each event first; an Esc or
 * Enter it leaves over is queued as cmCancel or a cmDefault broadcast, and the closing commands
 * end the modal state.
 */
#include "tui/dialog.h"

#include "tui/driver/keys.h"

TDialog::TDialog(const TRect& bounds, std::string_view aTitle) : TWindow(bounds, aTitle) {}

void TDialog::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbEsc) {
            clearEvent(event);
            putEvent(TEvent::command(cmCancel));
        } else if (event.keyDown.keyCode == kbEnter) {
            clearEvent(event);
            TEvent press;
            press.what = evBroadcast;
            press.message.command = cmDefault;
            putEvent(press);
        }
    } else if (event.what == evCommand) {
        switch (event.message.command) {
            case cmOK:
            case cmCancel:
            case cmYes:
            case cmNo:
                // Outside a modal run the command stays uncleared for other handlers. Inside one,
                // it is copied before clearEvent() because endModal() still needs it.
                if (getState(sfModal)) {
                    const std::uint16_t command = event.message.command;
                    clearEvent(event);
                    endModal(command);
                }
                break;
            default:
                break;
        }
    }
}

bool TDialog::valid(std::uint16_t command) { return command == cmCancel || TGroup::valid(command); }
