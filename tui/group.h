#pragma once

#include <functional>
#include <vector>

#include "tui/view.h"

// A view made of subviews, kept in insertion order (later ones on top).
// One of them is current and receives the focused events.
class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    void shutDown() override;
    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    // Asks the subviews from the last inserted to the first; stops at the
    // first that refuses.
    bool valid(std::uint16_t command) override;
    // The subviews' data, in insertion order, back to back.
    std::size_t dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    std::uint16_t execute() override;
    void endModal(std::uint16_t command) override;

    void insert(TView* p);
    void remove(TView* p);
    // Runs p modally inside this group and returns the command that ended it.
    std::uint16_t execView(TView* p);
    // Told of every view as execView starts running it (tests watch the
    // dialogs and message boxes that open).
    static inline std::function<void(TView&)> execViewObserver;
    void setCurrent(TView* p);
    // Moves the focus one selectable view on in insertion order (backwards:
    // one back), wrapping.
    void selectNext(bool backwards);
    // Draws the subviews, with the shadows of those that have one.
    void drawSubViews();
    // Draws the group and all its subviews anew.
    void redraw() { drawView(); }

    const std::vector<TView*>& subViews() const { return children; }
    TView* current = nullptr;

    // Which pass of a focused event is under way: before, at, or after the
    // current view.
    enum Phase { phFocused, phPreProcess, phPostProcess };
    Phase currentPhase() const { return phase; }

protected:
    Phase phase = phFocused;
    std::uint16_t endState = 0;

private:
    // Whether p is one of the subviews; p is not dereferenced.
    bool holds(const TView* p) const;
    void deliver(TView* p, TEvent& event);
    std::vector<TView*> children;
};
