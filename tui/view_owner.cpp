// A view's ties to the group that owns it: what it asks of its owner.
#include "tui/group.h"
#include "tui/view.h"

// A view deleted without TObject::destroy leaves its owner here, so the
// owner never keeps a pointer to freed memory.
TView::~TView() {
    if (owner) owner->remove(this);
}

void TView::shutDown() {
    hide();
    if (owner) owner->remove(this);
}

void TView::setState(std::uint16_t aState, bool enable) {
    const std::uint16_t old = state;
    if (enable)
        state |= aState;
    else
        state &= static_cast<std::uint16_t>(~aState);
    if (owner && (aState & sfFocused) && (old & sfFocused) != (state & sfFocused))
        message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
    if (state != old) drawView();
}

void TView::endModal(std::uint16_t command) {
    if (owner) owner->endModal(command);
}

void TView::getEvent(TEvent& event) {
    if (owner)
        owner->getEvent(event);
    else
        event.what = evNothing;
}

void TView::putEvent(const TEvent& event) {
    if (owner) owner->putEvent(event);
}

TPoint TView::makeGlobal(TPoint local) const {
    TPoint p = local + origin;
    for (const TView* v = owner; v; v = v->owner) p = p + v->origin;
    return p;
}

void TView::select() {
    if (owner && (options & ofSelectable)) owner->setCurrent(this);
}
