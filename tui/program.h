#pragma once

#include <functional>

#include "tui/desktop.h"
#include "tui/driver/terminal.h"
#include "tui/group.h"
#include "tui/menu.h"
#include "tui/status_line.h"

// The factories with which a program builds its three parts; each receives
// the whole screen and takes its own share of it.
struct TProgInit {
    TStatusLine* (*createStatusLine)(TRect);
    TMenuBar* (*createMenuBar)(TRect);
    TDeskTop* (*createDeskTop)(TRect);
};

// The root of the view tree: owns menu bar, desktop and status line, reads
// the terminal and runs the main event loop.
class TProgram : public TGroup {
public:
    TProgram(Terminal& terminal, const TProgInit& init);
    ~TProgram() override;

    // Runs the event loop until cmQuit.
    void run();
    void handleEvent(TEvent& event) override;
    void getEvent(TEvent& event) override;
    // Posts one event for the next turn of the loop.
    void putEvent(const TEvent& event) override;
    // Paints the screen if anything changed and shows it.
    void flushScreen();

    static TDeskTop* initDeskTop(TRect r);

    static inline TProgram* application = nullptr;
    static inline TDeskTop* deskTop = nullptr;
    static inline TMenuBar* menuBar = nullptr;
    static inline TStatusLine* statusLine = nullptr;

    Terminal& terminal;

private:
    bool readTerminal(TEvent& event);
    void layout(TPoint screenSize);

    ScreenBuffer screen;
    TEvent pending;
    // Mouse state for double clicks and auto-repeat.
    std::uint8_t heldButtons = 0;
    bool repeating = false;
    TPoint lastMouse;
    TPoint lastDownAt{-1, -1};
    std::uint8_t lastDownButtons = 0;
    std::uint64_t lastDownTime = 0;
};

class TApplication : public TProgram {
public:
    using TProgram::TProgram;
};
