/*
 * Paints the patterned background first, so that the subviews drawn afterwards cover it.
 */
#include "tui/desktop.h"

#include "tui/palette.h"

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {}

void TDeskTop::draw() {
    for (int y = 0; y < size.y; ++y) writeChar(0, y, 0xB0, pal::desktop, size.x);
    drawSubViews();
}
