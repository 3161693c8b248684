#pragma once

#include <signal.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>

// A one-line progress bar on a terminal: points done of all, the rate and
// the time left, as much of it as the terminal's width takes (from 20
// columns). It shows only when its stream is a terminal, from about a
// second after the start, and is redrawn at most ten times a second. A
// signal that ends the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT) while it
// shows clears it first.
class ProgressBar {
public:
    ProgressBar(std::FILE* to, std::size_t total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    void update(std::size_t done);
    // Clears the line if the bar was shown.
    void clear();

private:
    using Clock = std::chrono::steady_clock;
    std::FILE* to;
    std::size_t total;
    bool terminal;
    bool shown = false;
    Clock::time_point start, lastDrawn;
    std::array<struct sigaction, 4> saved{};
};
