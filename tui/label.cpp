/*
 * Draws a caption and answers a click or its hot key by selecting the linked control, while focus
 * broadcasts about that control switch the caption's colour.
 */
#include "tui/label.h"

#include "tui/palette.h"

TLabel::TLabel(const TRect& bounds, std::string_view aText, TView* aLink)
    : TView(bounds), text(aText), link(aLink) {
    // Lets the label see keys although it is not the current view.
    options |= ofPreProcess | ofPostProcess;
}

void TLabel::draw() {
    const std::uint8_t attr = light ? pal::labelSelected : pal::labelNormal;
    writeChar(0, 0, ' ', attr, size.x);
    writeCStr(1, 0, text, attr, pal::labelHot);
}

void TLabel::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    // A click is used up even when link cannot be selected; a key is used up only when it selects
    // link.
    if (event.what == evMouseDown) {
        if (link && (link->options & ofSelectable)) link->select();
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        if (link && (link->options & ofSelectable) &&
            matchesHotKey(event.keyDown, hotKeyOf(text), false)) {
            link->select();
            clearEvent(event);
        }
    } else if (event.what == evBroadcast && link == event.message.infoPtr &&
               (event.message.command == cmReceivedFocus ||
                event.message.command == cmReleasedFocus)) {
        light = event.message.command == cmReceivedFocus;
        drawView();
    }
}
