/*
 * Keeps an ordered list of subviews, paints them from the bottom up, routes events among them and
 * runs modal loops. The order of children drives everything: later views lie on top, are asked
 * first about the mouse, and store their data later in the record. Key and command events pass
 * through three phases around current, which setCurrent changes along with the selected and
 * focused states. execute reads and handles events until endModal sets a nonzero endState that
 * valid accepts, and execView runs another view's loop inside this group.
 */
#include "tui/group.h"

#include <algorithm>

#include "tui/palette.h"

namespace {
bool canFocus(const TView* v) {
    return (v->options & ofSelectable) && v->getState(sfVisible) && !v->getState(sfDisabled);
}
}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {}

TGroup::~TGroup() {
    // Subviews still owned are freed with their group.
    while (!children.empty()) TObject::destroy(children.back());
}

// The loop takes the last view each time and relies on destroy to take it out of children.
void TGroup::shutDown() {
    while (!children.empty()) TObject::destroy(children.back());
    current = nullptr;
    TView::shutDown();
}

void TGroup::draw() { drawSubViews(); }

void TGroup::drawSubViews() {
    if (!drawContext) return;
    DrawContext& ctx = *drawContext;
    for (TView* p : std::vector<TView*>(children)) {
        if (!p->getState(sfVisible)) continue;
        p->paint(*ctx.screen, ctx.origin, ctx.clip);
        // The shadow is cast before the next sibling is painted, so views higher up cover it. For
        // bounds (2,1)-(10,5) it darkens columns 10 and 11 on rows 2 to 5, then columns 4 to 9 on
        // row 5.
        if (p->getState(sfShadow)) {
            const TRect r = p->getBounds();
            for (int y = r.a.y + 1; y <= r.b.y; ++y)
                for (int x = r.b.x; x < r.b.x + 2; ++x) shadeCell(x, y, pal::shadow);
            for (int x = r.a.x + 2; x < r.b.x; ++x) shadeCell(x, r.b.y, pal::shadow);
        }
    }
}

void TGroup::deliver(TView* p, TEvent& event) {
    // A handler that clears the event ends its journey here, so the key and command walks need no
    // break. A null p is a group without a current view.
    if (event.what == evNothing || !p) return;
    if (p->getState(sfDisabled) && (event.what & (evMouse | evKeyboard | evCommand))) return;
    p->handleEvent(event);
}

bool TGroup::holds(const TView* p) const {
    return std::find(children.begin(), children.end(), p) != children.end();
}

// The walks below go over a copy of the subviews, so that a view may insert
// or remove others while it handles the event; a view that has left the
// group since the copy was taken (it may be destroyed) is passed over.
void TGroup::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evNothing) return;
    const std::vector<TView*> views(children);
    if (event.what & (evKeyboard | evCommand)) {
        phase = phPreProcess;
        for (TView* p : views)
            if (holds(p) && (p->options & ofPreProcess)) deliver(p, event);
        phase = phFocused;
        // current is read now, not from the copy, so a focus change made in the first phase
        // decides who gets this event.
        deliver(current, event);
        phase = phPostProcess;
        for (TView* p : views)
            if (holds(p) && (p->options & ofPostProcess)) deliver(p, event);
        phase = phFocused;
    } else if (event.what & evMouse) {
        // Topmost first. The first view under the mouse ends the search even if it is disabled, so
        // a click never falls through to a view below.
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
            if ((*it)->containsMouse(event)) {
                deliver(*it, event);
                break;
            }
        }
    } else if (event.what & evBroadcast) {
        for (TView* p : views) {
            if (event.what == evNothing) break;
            // Bypasses deliver, so disabled views hear broadcasts too.
            if (holds(p)) p->handleEvent(event);
        }
    }
}

void TGroup::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfActive | sfDragging))
        for (TView* p : children) p->setState(aState & (sfActive | sfDragging), enable);
    // Focus goes down to the current view alone, whereas active and dragging reach every subview.
    if ((aState & sfFocused) && current) current->setState(sfFocused, enable);
}

bool TGroup::valid(std::uint16_t command) {
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->valid(command)) return false;
    return true;
}

std::size_t TGroup::dataSize() {
    std::size_t n = 0;
    for (TView* p : children) n += p->dataSize();
    return n;
}

// rec must have room for dataSize() bytes. Subviews of sizes 2, 0 and 4 write at offsets 0, 2 and
// 2; setData reads the same layout, so changing the insertion order changes the record.
void TGroup::getData(void* rec) {
    auto* bytes = static_cast<unsigned char*>(rec);
    for (TView* p : children) {
        p->getData(bytes);
        bytes += p->dataSize();
    }
}

void TGroup::setData(void* rec) {
    auto* bytes = static_cast<unsigned char*>(rec);
    for (TView* p : children) {
        p->setData(bytes);
        bytes += p->dataSize();
    }
}

std::uint16_t TGroup::execute() {
    do {
        endState = 0;
        do {
            TEvent e;
            getEvent(e);
            // Zero means still running, so a command of 0 cannot end the loop. If valid refuses
            // the command, endState is cleared and events flow again.
            handleEvent(e);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

void TGroup::endModal(std::uint16_t command) {
    if (getState(sfModal))
        endState = command;
    else
        TView::endModal(command);
}

void TGroup::insert(TView* p) {
    if (!p) return;
    p->owner = this;
    if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
    if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
    children.push_back(p);
    // The first inserted view keeps the focus if it can take it; otherwise
    // the newest selectable view takes it.
    if (canFocus(p) && !(current && current == children.front())) setCurrent(p);
    drawView();
}

void TGroup::remove(TView* p) {
    const auto it = std::find(children.begin(), children.end(), p);
    if (it == children.end()) return;
    if (current == p) {
        // Done while p is still a member, so it loses its selected and focused states before it
        // leaves. No other view takes its place.
        setCurrent(nullptr);
    }
    children.erase(it);
    p->owner = nullptr;
    drawView();
}

void TGroup::setCurrent(TView* p) {
    if (current == p) return;
    TView* old = current;
    current = p;
    if (old) {
        // Only a focused group hands focus on; otherwise the view is merely selected and gets
        // focus when setState gives it to the group.
        if (getState(sfFocused)) old->setState(sfFocused, false);
        old->setState(sfSelected, false);
    }
    if (p) {
        p->setState(sfSelected, true);
        if (getState(sfFocused)) p->setState(sfFocused, true);
    }
}

void TGroup::selectNext(bool backwards) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const auto at = std::find(children.begin(), children.end(), current);
    int i =
        at == children.end() ? (backwards ? 0 : n - 1) : static_cast<int>(at - children.begin());
    for (int step = 0; step < n; ++step) {
        // Adding n - 1 steps back without going negative: with three views, 0 goes to 2. Without a
        // current view, the start is chosen so that the first one tried is view 0, or the last
        // when going backwards.
        i = (i + (backwards ? n - 1 : 1)) % n;
        if (canFocus(children[static_cast<std::size_t>(i)])) {
            setCurrent(children[static_cast<std::size_t>(i)]);
            return;
        }
    }
}

std::uint16_t TGroup::execView(TView* p) {
    if (!p) return cmCancel;
    const std::uint16_t saveOptions = p->options;
    TGroup* const saveOwner = p->owner;
    TView* const saveCurrent = current;
    // Keeps insert from making p current by itself and selectNext from landing on it during the
    // loop.
    p->options &= static_cast<std::uint16_t>(~ofSelectable);
    p->setState(sfModal, true);
    if (!saveOwner) insert(p);
    setCurrent(p);
    if (execViewObserver) execViewObserver(*p);
    const std::uint16_t result = p->execute();
    // The earlier current view may have been destroyed meanwhile; holds compares only the pointer,
    // so it is not touched unless still a member.
    setCurrent(saveCurrent != p && holds(saveCurrent) ? saveCurrent : nullptr);
    // A view that came without an owner leaves without one and is not freed here.
    if (!saveOwner) remove(p);
    p->setState(sfModal, false);
    p->options = saveOptions;
    return result;
}
