/*
 * Edits one line of text in a string and shows the part of it that starts at firstPos, keeping a
 * column free at either edge for scroll arrows. Keys and mouse drags change the text, curPos or
 * the selection, and adjustFirstPos then brings curPos and firstPos into range and redraws. The
 * selection runs from selStart up to but not including selEnd and is empty when they are equal;
 * anchor is the end that stays put while it is extended.
 */
#include "tui/input_line.h"

#include <algorithm>
#include <cstring>

#include "tui/driver/keys.h"
#include "tui/palette.h"

namespace {
// The WordStar keys of a line editor, as the editing keys they stand for.
std::uint16_t wordStarKey(std::uint16_t keyCode) {
    switch (keyCode) {
        case kbCtrlS:
            return kbLeft;
        case kbCtrlD:
            return kbRight;
        case kbCtrlA:
            return kbHome;
        case kbCtrlF:
            return kbEnd;
        case kbCtrlG:
            return kbDel;
        case kbCtrlV:
            return kbIns;
        default:
            return keyCode;
    }
}
}  // namespace

// At least one byte, so that maxLen - 1 cannot go negative before setText and setData turn it into
// a size.
TInputLine::TInputLine(const TRect& bounds, int aMaxLen)
    : TView(bounds), maxLen(std::max(aMaxLen, 1)) {
    options |= ofSelectable | ofFirstClick;
    state |= sfCursorVis;
}

void TInputLine::draw() {
    const int w = textWidth();
    writeChar(0, 0, ' ', pal::inputNormal, size.x);
    for (int i = 0; i < w && firstPos + i < length(); ++i) {
        const int k = firstPos + i;
        const bool sel = getState(sfFocused) && k >= selStart && k < selEnd;
        writeChar(1 + i, 0, static_cast<std::uint8_t>(data[static_cast<std::size_t>(k)]),
                  sel ? pal::inputSelection : pal::inputNormal);
    }
    if (firstPos > 0) writeChar(0, 0, 0x11, pal::inputArrows);
    if (length() - firstPos > w) writeChar(size.x - 1, 0, 0x10, pal::inputArrows);
    setCursor(curPos - firstPos + 1, 0);
}

// Scrolls no further than needed to show the cursor. With size.x 12 ten characters fit: curPos 10
// with firstPos 0 gives firstPos 1 and puts the cursor in column 10, the last text column. curPos
// is clamped first because the scrolling is worked out from it.
void TInputLine::adjustFirstPos() {
    curPos = std::clamp(curPos, 0, length());
    if (curPos < firstPos) firstPos = curPos;
    if (curPos - firstPos > textWidth() - 1) firstPos = curPos - textWidth() + 1;
    firstPos = std::clamp(firstPos, 0, std::max(0, length()));
    setCursor(curPos - firstPos + 1, 0);
    drawView();
}

void TInputLine::selectAll(bool enable) {
    selStart = 0;
    selEnd = enable ? length() : 0;
    curPos = selEnd;
    // Shift+Left then shortens the selection from the right: five selected characters go from 0..5
    // to 0..4.
    anchor = 0;
    firstPos = std::max(0, curPos - textWidth() + 1);
    adjustFirstPos();
}

void TInputLine::setText(std::string_view text) {
    data.assign(text.substr(0, static_cast<std::size_t>(maxLen - 1)));
    selStart = std::min(selStart, length());
    selEnd = std::min(selEnd, length());
    adjustFirstPos();
}

void TInputLine::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & sfFocused) {
        if (enable) {
            // With all of it selected, the first character typed replaces the old text.
            selectAll(true);
        } else {
            selStart = selEnd = 0;
            drawView();
        }
    }
}

std::size_t TInputLine::dataSize() { return static_cast<std::size_t>(maxLen); }

// rec needs room for maxLen bytes. Zeroing them first gives the text its final null, since data is
// at least one byte shorter.
void TInputLine::getData(void* rec) {
    auto* out = static_cast<char*>(rec);
    std::memset(out, 0, static_cast<std::size_t>(maxLen));
    std::memcpy(out, data.data(), data.size());
}

// A record without a null is cut at maxLen - 1 characters.
void TInputLine::setData(void* rec) {
    const auto* in = static_cast<const char*>(rec);
    setText(std::string_view(in, strnlen(in, static_cast<std::size_t>(maxLen - 1))));
}

void TInputLine::deleteSelection() {
    if (selStart < selEnd) {
        data.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd - selStart));
        curPos = selStart;
    }
    selStart = selEnd = 0;
}

// The selection goes first, which makes room in a full buffer. Overwriting needs a character under
// the cursor; at the end of the text the character is inserted, within the length limit.
void TInputLine::insertChar(char c) {
    deleteSelection();
    const bool overwrite = getState(sfCursorIns) && curPos < length();
    if (!overwrite && length() >= maxLen - 1) return;  // the buffer is full
    if (overwrite)
        data[static_cast<std::size_t>(curPos)] = c;
    else
        data.insert(data.begin() + curPos, c);
    ++curPos;
}

// The anchor is set only when a selection begins. From curPos 3, Shift+Right gives 3..4, and two
// Shift+Lefts then give 3..3 and 2..3.
void TInputLine::moveCursor(int to, bool extend) {
    to = std::clamp(to, 0, length());
    if (extend) {
        if (selStart == selEnd) anchor = curPos;
        selStart = std::min(anchor, to);
        selEnd = std::max(anchor, to);
    } else {
        selStart = selEnd = 0;
    }
    curPos = to;
    adjustFirstPos();
}

int TInputLine::mousePos(const TEvent& event) const {
    const int x = makeLocal(event.mouse.where).x;
    return std::clamp(firstPos + x - 1, 0, length());
}

void TInputLine::trackMouse(TEvent& event) {
    if (event.mouse.doubleClick) {
        selectAll(true);
        return;
    }
    anchor = mousePos(event);
    curPos = anchor;
    selStart = selEnd = anchor;
    adjustFirstPos();
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        const int x = makeLocal(event.mouse.where).x;
        int to = mousePos(event);
        // Beyond the text columns each auto event goes one character past the visible part, so
        // adjustFirstPos scrolls by one: with ten columns and firstPos 4, the right edge gives to
        // = 14 and firstPos 5.
        if (event.what == evMouseAuto) {
            if (x < 1)
                to = std::max(0, firstPos - 1);
            else if (x >= size.x - 1)
                to = std::min(length(), firstPos + textWidth());
        }
        curPos = to;
        selStart = std::min(anchor, to);
        selEnd = std::max(anchor, to);
        adjustFirstPos();
    }
}

void TInputLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!getState(sfSelected)) return;
    if (event.what == evMouseDown) {
        trackMouse(event);
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown) return;
    const KeyDownEvent& k = event.keyDown;
    const bool shift = (k.controlKeyState & kbShift) != 0;
    switch (wordStarKey(k.keyCode)) {
        case kbLeft:
            moveCursor(curPos - 1, shift);
            break;
        case kbRight:
            moveCursor(curPos + 1, shift);
            break;
        case kbHome:
            moveCursor(0, shift);
            break;
        case kbEnd:
            moveCursor(length(), shift);
            break;
        case kbBack:
            if (selStart < selEnd)
                deleteSelection();
            else if (curPos > 0)
                data.erase(static_cast<std::size_t>(--curPos), 1);
            adjustFirstPos();
            break;
        case kbDel:
            if (selStart < selEnd)
                deleteSelection();
            else if (curPos < length())
                data.erase(static_cast<std::size_t>(curPos), 1);
            adjustFirstPos();
            break;
        case kbIns:
            // insertChar takes this flag as overwrite mode.
            setState(sfCursorIns, !getState(sfCursorIns));
            break;
        case kbCtrlY:
            data.clear();
            curPos = firstPos = 0;
            selStart = selEnd = 0;
            adjustFirstPos();
            break;
        default:
            if (k.charCode >= 0x20 && !(k.controlKeyState & (kbAltShift | kbCtrlShift))) {
                insertChar(static_cast<char>(k.charCode));
                selStart = selEnd = 0;
                adjustFirstPos();
                break;
            }
            // Returning before clearEvent leaves an unused key for other views.
            return;
    }
    clearEvent(event);
}
