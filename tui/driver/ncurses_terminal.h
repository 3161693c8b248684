#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tui/driver/terminal.h"

// The real terminal, through ncursesw. Opening it sets up the locale
// (initLocale) and the tty; the destructor restores the tty, and so does
// every signal that ends the program, before it takes its action (see
// installTerminalSignals). A stop gives the terminal back and continuing
// takes it again, redrawn at its current size. The size is the one the
// terminal reports. Input is read from standard input as raw bytes and
// decoded by decodeInput; a hang-up of standard input ends the program as
// SIGHUP does. Only one may exist at a time.
class NcursesTerminal : public Terminal {
public:
    // Takes standard input and output for the program. Where they cannot
    // carry it (not terminals, TERM unset, unknown or unable to address the
    // cursor) it says why in problem, gives null, and leaves both as it
    // found them.
    static std::unique_ptr<NcursesTerminal> open(std::string& problem);

    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    TPoint size() const override { return size_; }
    void present(const ScreenBuffer& screen, TPoint cursor, CursorShape shape) override;
    bool poll(TEvent& event, int timeoutMs) override;
    std::uint64_t nowMs() override;

    // From now on SIGHUP, SIGTERM and SIGINT, and a hang-up of standard
    // input, are taken up by poll: it gives the terminal back, runs
    // beforeEnd, and the signal then takes its course.
    void takeUpEndingSignals(std::function<void()> beforeEnd);

private:
    enum class Colours { direct, eight, monochrome };

    // Sets up the screen curses has opened.
    NcursesTerminal();

    static Colours setUpColours();
    void preparePair(short pair);
    // Puts the first width cells of row y into the curses screen.
    void drawRow(int y, const Cell* cells, int width);
    void placeAfter(TPoint cell);
    // Waits for input or a resize; false on timeout.
    bool waitInput(int timeoutMs);
    bool decodePending(TEvent& event);
    void applyResize();
    // Takes the terminal again after the program was stopped.
    void resume();
    // Gives the terminal back, runs beforeEnd_ and ends as sig does.
    [[noreturn]] void endBy(int sig);

    Colours colours_;
    std::bitset<256> pairReady_;
    TPoint size_;
    ScreenBuffer shown_;  // what the screen shows since the last present
    bool redrawAll_ = true;
    bool resized_ = false;
    bool continued_ = false;
    std::string pending_;  // bytes read but not yet decoded
    std::function<void()> beforeEnd_;
};
