/*
 * Shows the hints for the current help context and turns a key or click on one into its command by
 * rewriting the event in place. TProgram::getEvent() calls handleEvent() before it returns an
 * event, so the hints also work inside nested loops. Drawing and hit testing both take their list
 * from items() and must agree on item widths.
 */
#include "tui/status_line.h"

#include "tui/palette.h"

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs)
    : TView(bounds), defs(std::move(aDefs)) {
    options |= ofPreProcess;
}

const std::vector<TStatusItem>* TStatusLine::items() const {
    // Both ends count, and the first matching range wins where ranges overlap.
    for (const TStatusDef& d : defs)
        if (helpCtx >= d.min && helpCtx <= d.max) return &d.items;
    return nullptr;
}

int TStatusLine::itemAt(TPoint global) const {
    const TPoint p = makeLocal(global);
    const auto* list = items();
    if (!list || p.y != 0) return -1;
    int x = 0;
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
        // An item is its visible text plus a blank on either side, as draw() paints it: a first
        // hint of 7 letters takes columns 0 to 8, and the next starts at 9.
        const int w = cstrLen((*list)[static_cast<std::size_t>(i)].text) + 2;
        if (p.x >= x && p.x < x + w) return i;
        x += w;
    }
    return -1;
}

void TStatusLine::draw() {
    writeChar(0, 0, ' ', pal::menuNormal, size.x);
    const auto* list = items();
    if (!list) return;
    int x = 0;
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
        const TStatusItem& it = (*list)[static_cast<std::size_t>(i)];
        const bool enabled = commandEnabled(it.command);
        const bool sel = i == pressed;
        const std::uint8_t attr = sel       ? pal::menuSelected
                                  : enabled ? pal::menuNormal
                                            : pal::menuDisabled;
        const std::uint8_t hot = !enabled ? attr : sel ? pal::menuSelectedHot : pal::menuHot;
        writeChar(x, 0, ' ', attr);
        const int n = writeCStr(x + 1, 0, it.text, attr, hot);
        writeChar(x + 1 + n, 0, ' ', attr);
        x += n + 2;
    }
}

void TStatusLine::handleEvent(TEvent& event) {
    const auto* list = items();
    if (!list) return;
    if (event.what == evMouseDown) {
        if (tracking) return;  // the loop below already follows this button
        tracking = true;
        do {
            const int i = containsMouse(event) ? itemAt(event.mouse.where) : -1;
            if (i != pressed) {
                pressed = i;
                drawView();
            }
        } while (mouseEvent(event, evMouseMove | evMouseAuto));
        tracking = false;
        // The choice is saved before pressed is reset, so the line is already marked for
        // repainting unpressed when the command goes out.
        const int i = pressed;
        pressed = -1;
        drawView();
        if (i >= 0 && commandEnabled((*list)[static_cast<std::size_t>(i)].command))
            event = TEvent::command((*list)[static_cast<std::size_t>(i)].command);
        else
            clearEvent(event);
    } else if (event.what == evKeyDown) {
        // A keyCode of 0 matches no key. A key whose command is disabled stays a key event for the
        // views.
        for (const TStatusItem& it : *list)
            if (it.keyCode && event.keyDown.keyCode == it.keyCode && commandEnabled(it.command)) {
                event = TEvent::command(it.command);
                return;
            }
    }
}
