#pragma once

#include <cstdint>

#include "tui/driver/event.h"
#include "tui/driver/screen_buffer.h"

enum class CursorShape { hidden, underline, block };

// The terminal as the framework sees it: a grid of cells out, events in.
class Terminal {
public:
    virtual ~Terminal() = default;

    virtual TPoint size() const = 0;
    // Shows the buffer (its size is the terminal's size at the last
    // evScreenResized or at start) and places the cursor.
    virtual void present(const ScreenBuffer& screen, TPoint cursor, CursorShape shape) = 0;
    // Waits at most timeoutMs milliseconds (a negative value: no limit) for
    // the next key, mouse or resize event. Returns false on timeout.
    virtual bool poll(TEvent& event, int timeoutMs) = 0;
    // A monotonic clock in milliseconds.
    virtual std::uint64_t nowMs() = 0;
};
