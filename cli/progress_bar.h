#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>

// A one-line progress bar on a terminal: points done of all, the rate and
// the time left. It shows only when its stream is a terminal, from about a
// second after the start, and is redrawn at most ten times a second.
class ProgressBar {
public:
    ProgressBar(std::FILE* to, std::size_t total);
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
};
