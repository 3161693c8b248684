#pragma once

#include <cstdint>
#include <string_view>

#include "core/commands.h"
#include "core/geometry.h"
#include "tui/driver/event.h"
#include "tui/driver/screen_buffer.h"
#include "tui/object.h"

class TGroup;

// State flags.
enum : std::uint16_t {
    sfVisible = 0x0001,
    sfCursorVis = 0x0002,
    sfCursorIns = 0x0004,
    sfShadow = 0x0008,
    sfActive = 0x0010,
    sfSelected = 0x0020,
    sfFocused = 0x0040,
    sfDragging = 0x0080,
    sfDisabled = 0x0100,
    sfModal = 0x0200,
};

// Option flags.
enum : std::uint16_t {
    ofSelectable = 0x0001,
    ofTopSelect = 0x0002,
    ofFirstClick = 0x0004,
    ofPreProcess = 0x0010,
    ofPostProcess = 0x0020,
    ofCenterX = 0x0100,
    ofCenterY = 0x0200,
    ofCentered = 0x0300,
};

// The base of everything on the screen: a rectangle in its owner's
// coordinates that draws itself and reacts to events.
class TView : public TObject {
public:
    explicit TView(const TRect& bounds);
    ~TView() override;

    virtual void draw();
    virtual void handleEvent(TEvent& event);
    virtual void setState(std::uint16_t aState, bool enable);
    virtual bool valid(std::uint16_t command);
    virtual std::size_t dataSize();
    virtual void getData(void* rec);
    virtual void setData(void* rec);
    virtual std::uint16_t execute();
    virtual void endModal(std::uint16_t command);
    virtual void getEvent(TEvent& event);
    virtual void putEvent(const TEvent& event);
    void shutDown() override;

    TRect getBounds() const { return {origin, origin + size}; }
    TRect getExtent() const { return {{0, 0}, size}; }
    void setBounds(const TRect& bounds);

    TPoint makeGlobal(TPoint local) const;
    TPoint makeLocal(TPoint global) const;
    bool containsMouse(const TEvent& event) const;
    // Follows the mouse while a button is held: returns the next event of the
    // kinds in mask, or false at the button's release.
    bool mouseEvent(TEvent& event, std::uint16_t mask);

    bool getState(std::uint16_t aState) const { return (state & aState) == aState; }
    void select();
    void show() { setState(sfVisible, true); }
    void hide() { setState(sfVisible, false); }
    void drawView();
    void clearEvent(TEvent& event);

    void setCursor(int x, int y) { cursor = {x, y}; }

    // Set by drawView: the screen is painted anew before the next wait for input.
    static inline bool screenDirty = true;

    static bool commandEnabled(std::uint16_t command);
    static void enableCommand(std::uint16_t command);
    static void disableCommand(std::uint16_t command);

    TGroup* owner = nullptr;
    TPoint origin;
    TPoint size;
    TPoint cursor;
    std::uint16_t state = sfVisible;
    std::uint16_t options = 0;

    // Drawing: only valid inside draw(). Coordinates are the view's own;
    // everything outside the view and its owners is clipped.
    void writeChar(int x, int y, std::uint8_t ch, std::uint8_t attr, int count = 1);
    void writeStr(int x, int y, std::string_view text, std::uint8_t attr);
    // Writes text whose ~marked~ letters take hotAttr; returns the cells used.
    int writeCStr(int x, int y, std::string_view text, std::uint8_t attr, std::uint8_t hotAttr);
    void shadeCell(int x, int y, std::uint8_t attr);

    // Paints this view into the screen; owner origin and clip are global.
    void paint(ScreenBuffer& screen, TPoint ownerOrigin, const TRect& ownerClip);

private:
    // The cells of a run of count cells from (x, y) that show on the screen:
    // the first of them, how many cells of the run are clipped before it, and
    // how many show (0 when none).
    struct Run {
        Cell* cells = nullptr;
        int skip = 0;
        int length = 0;
    };
    Run clipRun(int x, int y, int count) const;

    struct DrawContext {
        ScreenBuffer* screen;
        TPoint origin;
        TRect clip;
    };
    static DrawContext* drawContext;
    friend class TGroup;
};

// Sends an event to receiver at once. Returns the info pointer of the event
// if the receiver cleared it (a view that clears an event puts itself
// there), otherwise null.
void* message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);

// The length of text without its ~ markers.
int cstrLen(std::string_view text);
// The marked (hot) letter of text, upper-cased, or 0.
char hotKeyOf(std::string_view text);
// Whether a key event is the Alt (or, if plainToo, the plain) form of a hot letter.
bool matchesHotKey(const KeyDownEvent& key, char hot, bool plainToo);
