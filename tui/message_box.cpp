/*
 * Builds a dialog sized to its text and buttons, runs it modally on the desktop and destroys it
 * once the result is known. Without a desktop it shows nothing and returns cmCancel at once.
 */
#include "tui/message_box.h"

#include <algorithm>
#include <vector>

#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/program.h"
#include "tui/static_text.h"

namespace {
constexpr int kMinText = 30;
constexpr int kMaxText = 60;
constexpr int kButtonWidth = 10;
}  // namespace

std::uint16_t messageBox(std::string_view text, std::uint16_t options) {
    if (!TProgram::deskTop) return cmCancel;
    static const char* const titles[] = {"Warning", "Error", "Information", "Confirm"};
    struct Choice {
        std::uint16_t flag;
        const char* title;
        std::uint16_t command;
    };
    static const Choice choices[] = {{mfYesButton, "~Y~es", cmYes},
                                     {mfNoButton, "~N~o", cmNo},
                                     {mfOKButton, "O~K~", cmOK},
                                     {mfCancelButton, "Cancel", cmCancel}};
    std::vector<const Choice*> buttons;
    for (const Choice& c : choices)
        if (options & c.flag) buttons.push_back(&c);

    int width = kMinText;
    for (const std::string& line : wrapText(text, kMaxText))
        width = std::max(width, static_cast<int>(line.size()));
    // Wrapped again at the final width, so that the row count fits the view made below; empty text
    // still gets one row.
    const int lines = std::max(1, static_cast<int>(wrapText(text, width).size()));
    const int buttonsWidth = static_cast<int>(buttons.size()) * (kButtonWidth + 2);
    const int w = std::max(width + 6, buttonsWidth + 4);
    const int h = lines + 6;

    auto* d = new TDialog({0, 0, w, h}, titles[options & 0x3]);
    d->options |= ofCentered;
    d->insert(new TStaticText({3, 2, 3 + width, 2 + lines}, text));
    // The gap after the last button does not count: one button in a box 36 wide starts at (36 - 12
    // + 2) / 2 = 13 and leaves 13 columns on either side.
    int x = (w - buttonsWidth + 2) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i, x += kButtonWidth + 2)
        d->insert(new TButton({x, h - 3, x + kButtonWidth, h - 1}, buttons[i]->title,
                              buttons[i]->command, i == 0 ? bfDefault : bfNormal));
    d->selectNext(false);
    const std::uint16_t result = TProgram::deskTop->execView(d);
    TObject::destroy(d);
    return result;
}
