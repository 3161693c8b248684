#include "tui/view.h"

#include <algorithm>
#include <bitset>
#include <cctype>

#include "tui/driver/keys.h"

TView::DrawContext* TView::drawContext = nullptr;

namespace {
std::bitset<65536>& disabledCommands() {
    static std::bitset<65536> set;
    return set;
}

// Upper case of a code page 866 letter; other bytes as they are.
std::uint8_t upcase866(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 32);
    if (c >= 0xA0 && c <= 0xAF) return static_cast<std::uint8_t>(c - 0x20);
    if (c >= 0xE0 && c <= 0xEF) return static_cast<std::uint8_t>(c - 0x50);
    if (c == 0xF1) return 0xF0;
    return c;
}
}  // namespace

TView::TView(const TRect& bounds) { setBounds(bounds); }

void TView::setBounds(const TRect& bounds) {
    origin = bounds.a;
    size = bounds.size();
}

void TView::draw() { writeChar(0, 0, ' ', 0x07, size.x); }

void TView::handleEvent(TEvent& event) {
    if (event.what == evMouseDown && !(state & (sfSelected | sfDisabled)) &&
        (options & ofSelectable)) {
        select();
        if (!(options & ofFirstClick)) clearEvent(event);
    }
}

bool TView::valid(std::uint16_t) { return true; }
std::size_t TView::dataSize() { return 0; }
void TView::getData(void*) {}
void TView::setData(void*) {}
std::uint16_t TView::execute() { return cmCancel; }

TPoint TView::makeLocal(TPoint global) const { return global - makeGlobal({0, 0}); }

bool TView::containsMouse(const TEvent& event) const {
    return getState(sfVisible) && getExtent().contains(makeLocal(event.mouse.where));
}

bool TView::mouseEvent(TEvent& event, std::uint16_t mask) {
    do {
        getEvent(event);
    } while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

void TView::drawView() { screenDirty = true; }

void TView::clearEvent(TEvent& event) {
    event.what = evNothing;
    event.message.infoPtr = this;
}

bool TView::commandEnabled(std::uint16_t command) { return !disabledCommands()[command]; }

void TView::enableCommand(std::uint16_t command) {
    if (disabledCommands()[command]) {
        disabledCommands()[command] = false;
        screenDirty = true;
    }
}

void TView::disableCommand(std::uint16_t command) {
    if (!disabledCommands()[command]) {
        disabledCommands()[command] = true;
        screenDirty = true;
    }
}

TView::Run TView::clipRun(int x, int y, int count) const {
    if (!drawContext || count <= 0) return {};
    const TRect& clip = drawContext->clip;
    const int gy = drawContext->origin.y + y;
    if (gy < clip.a.y || gy >= clip.b.y) return {};
    const int gx = drawContext->origin.x + x;
    const int from = std::max(gx, clip.a.x);
    const int to = std::min(gx + count, clip.b.x);
    if (from >= to) return {};
    return {&drawContext->screen->ref(from, gy), from - gx, to - from};
}

void TView::writeChar(int x, int y, std::uint8_t ch, std::uint8_t attr, int count) {
    const Run run = clipRun(x, y, count);
    fillCells(run.cells, static_cast<std::size_t>(run.length), {ch, attr});
}

void TView::writeStr(int x, int y, std::string_view text, std::uint8_t attr) {
    const Run run = clipRun(x, y, static_cast<int>(text.size()));
    const std::string_view shown = text.substr(static_cast<std::size_t>(run.skip));
    for (int i = 0; i < run.length; ++i)
        run.cells[i] = {static_cast<std::uint8_t>(shown[static_cast<std::size_t>(i)]), attr};
}

int TView::writeCStr(int x, int y, std::string_view text, std::uint8_t attr, std::uint8_t hotAttr) {
    const int n = cstrLen(text);
    const Run run = clipRun(x, y, n);
    bool hot = false;
    int i = -run.skip;  // index into the run of the next letter
    for (char c : text) {
        if (c == '~') {
            hot = !hot;
            continue;
        }
        if (i >= 0 && i < run.length)
            run.cells[i] = {static_cast<std::uint8_t>(c), hot ? hotAttr : attr};
        ++i;
    }
    return n;
}

void TView::shadeCell(int x, int y, std::uint8_t attr) {
    const Run run = clipRun(x, y, 1);
    if (run.length > 0) run.cells->attr = attr;
}

void TView::paint(ScreenBuffer& screen, TPoint ownerOrigin, const TRect& ownerClip) {
    if (!getState(sfVisible)) return;
    const TPoint o = ownerOrigin + origin;
    DrawContext ctx{&screen, o,
                    ownerClip.intersection(TRect(o, o + size)).intersection(screen.extent())};
    DrawContext* saved = drawContext;
    drawContext = &ctx;
    if (!ctx.clip.empty()) draw();
    drawContext = saved;
}

void* message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent event;
    event.what = what;
    event.message = {command, infoPtr};
    receiver->handleEvent(event);
    return event.what == evNothing ? event.message.infoPtr : nullptr;
}

int cstrLen(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (c != '~') ++n;
    return n;
}

char hotKeyOf(std::string_view text) {
    const auto p = text.find('~');
    if (p == std::string_view::npos || p + 1 >= text.size()) return 0;
    return static_cast<char>(upcase866(static_cast<std::uint8_t>(text[p + 1])));
}

bool matchesHotKey(const KeyDownEvent& key, char hot, bool plainToo) {
    if (!hot) return false;
    const auto h = static_cast<std::uint8_t>(hot);
    if (h < 0x80 && std::isalnum(h) && key.keyCode == altCodeOf(static_cast<char>(h))) return true;
    return plainToo && key.charCode && upcase866(key.charCode) == h &&
           !(key.controlKeyState & kbAltShift);
}
