/*
 * Turns terminal input into events for the view tree and paints the screen between them.
 * getEvent() hands out a posted event first; otherwise it paints and polls by turns until
 * readTerminal() has something to deliver. TView::getEvent() climbs the owner chain to here, so
 * nested loops such as mouse tracking get repaints and status line keys as well. Views ask for a
 * repaint through the shared screenDirty flag.
 */
#include "tui/program.h"

namespace {
constexpr std::uint64_t kDoubleClickMs = 400;
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
}  // namespace

TProgram::TProgram(Terminal& aTerminal, const TProgInit& init)
    : TGroup({{0, 0}, aTerminal.size()}), terminal(aTerminal) {
    application = this;
    state |= sfSelected | sfFocused | sfActive | sfModal;
    screen.resize(size);
    const TRect all = getExtent();
    deskTop = init.createDeskTop ? init.createDeskTop(all) : nullptr;
    statusLine = init.createStatusLine ? init.createStatusLine(all) : nullptr;
    menuBar = init.createMenuBar ? init.createMenuBar(all) : nullptr;
    insert(deskTop);
    insert(statusLine);
    insert(menuBar);
    setCurrent(deskTop);
}

TProgram::~TProgram() {
    shutDown();
    deskTop = nullptr;
    menuBar = nullptr;
    statusLine = nullptr;
    application = nullptr;
}

TDeskTop* TProgram::initDeskTop(TRect r) {
    r.a.y += 1;
    r.b.y -= 1;
    return new TDeskTop(r);
}

void TProgram::run() { execute(); }

void TProgram::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    // Tested after the views have had the event, so a view can clear cmQuit and keep the program
    // running.
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

// There is a single slot: a second post before the next getEvent() replaces the first.
void TProgram::putEvent(const TEvent& event) { pending = event; }

void TProgram::getEvent(TEvent& event) {
    if (pending.what != evNothing) {
        event = pending;
        pending.what = evNothing;
    } else {
        do {
            flushScreen();
        } while (!readTerminal(event));
    }
    screenDirty = true;  // whatever the event does shows at the next wait
    if (statusLine && (event.what == evKeyDown ||
                       (event.what == evMouseDown && statusLine->containsMouse(event))))
        statusLine->handleEvent(event);
}

bool TProgram::readTerminal(TEvent& event) {
    // A held button turns the wait into an auto-repeat: with the mouse still, evMouseAuto comes
    // after 400 ms and then every 100 ms. An event from the terminal clears repeating, so the long
    // delay starts over.
    const int timeout = heldButtons ? (repeating ? kRepeatIntervalMs : kRepeatDelayMs) : -1;
    if (!terminal.poll(event, timeout)) {
        if (!heldButtons) return false;
        event = TEvent::mouseEvent(evMouseAuto, lastMouse, heldButtons);
        repeating = true;
        return true;
    }
    repeating = false;
    switch (event.what) {
        case evScreenResized:
            layout(terminal.size());
            // False sends getEvent() back to flushScreen(), so the new layout is painted without
            // delivering an event.
            return false;
        case evMouseDown: {
            if (heldButtons) {
                // A press while a button is held is no new press: nothing
                // starts a second tracking loop inside the first.
                event.what = evMouseMove;
                heldButtons |= event.mouse.buttons;
                event.mouse.buttons = heldButtons;
                lastMouse = event.mouse.where;
                break;
            }
            const std::uint64_t now = terminal.nowMs();
            // Example: presses at 1000 and 1300 ms with the same button in one cell make a pair;
            // lastDownTime then becomes 0, so a press at 1500 ms is too far from it and counts as
            // single.
            const bool dbl = event.mouse.buttons == lastDownButtons &&
                             event.mouse.where == lastDownAt &&
                             now - lastDownTime <= kDoubleClickMs;
            event.mouse.doubleClick = dbl;
            // A third click starts a new pair.
            lastDownTime = dbl ? 0 : now;
            lastDownAt = event.mouse.where;
            lastDownButtons = event.mouse.buttons;
            heldButtons = event.mouse.buttons;
            lastMouse = event.mouse.where;
            break;
        }
        case evMouseUp:
            heldButtons = 0;
            lastMouse = event.mouse.where;
            break;
        case evMouseMove:
            heldButtons = event.mouse.buttons;
            lastMouse = event.mouse.where;
            break;
        default:
            break;
    }
    return true;
}

void TProgram::layout(TPoint screenSize) {
    const int w = std::max(screenSize.x, 0), h = std::max(screenSize.y, 0);
    setBounds({0, 0, w, h});
    if (menuBar) menuBar->setBounds({0, 0, w, std::min(h, 1)});
    if (statusLine) statusLine->setBounds({0, std::max(h - 1, 0), w, h});
    // With h = 25 the desktop gets rows 1 to 23. With h = 1 the menu bar and status line share row
    // 0 and the desktop is empty; the inner min keeps its bottom from rising above its top.
    if (deskTop) deskTop->setBounds({0, std::min(h, 1), w, std::max(h - 1, std::min(h, 1))});
    screenDirty = true;
}

void TProgram::flushScreen() {
    if (!screenDirty) return;
    // Cleared before painting, so a request made during a draw() survives for the next wait.
    screenDirty = false;
    screen.resize(size);
    paint(screen, {0, 0}, screen.extent());

    // The cursor belongs to the focused leaf view, if it shows one.
    TView* v = this;
    while (auto* g = dynamic_cast<TGroup*>(v)) {
        if (!g->current) break;
        v = g->current;
    }
    TPoint where{0, 0};
    CursorShape shape = CursorShape::hidden;
    if (v != this && v->getState(sfCursorVis | sfFocused) && v->getExtent().contains(v->cursor)) {
        where = v->makeGlobal(v->cursor);
        // The cell must lie inside the screen and inside each owner's rectangle, so a cursor in a
        // clipped part of a view stays hidden.
        bool shown = screen.extent().contains(where);
        for (const TView* o = v->owner; o && shown; o = o->owner)
            shown = TRect(o->makeGlobal({0, 0}), o->makeGlobal(o->size)).contains(where);
        if (shown) shape = v->getState(sfCursorIns) ? CursorShape::block : CursorShape::underline;
    }
    terminal.present(screen, where, shape);
}
