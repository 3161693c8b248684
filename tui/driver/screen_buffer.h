#pragma once

#include <cstdint>
#include <vector>

#include "tui/driver/geometry.h"

// One character cell: a code page 866 byte and a PC text attribute
// (foreground colour in the low nibble, background in the high nibble).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The whole screen as the views drew it.
class ScreenBuffer {
public:
    ScreenBuffer() = default;
    explicit ScreenBuffer(TPoint size) { resize(size); }

    void resize(TPoint size) {
        size_ = {std::max(size.x, 0), std::max(size.y, 0)};
        cells_.assign(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y),
                      Cell{});
    }
    TPoint size() const { return size_; }
    TRect extent() const { return {0, 0, size_.x, size_.y}; }

    // Writes outside the screen are dropped.
    void put(int x, int y, Cell c) {
        if (x >= 0 && y >= 0 && x < size_.x && y < size_.y) cells_[index(x, y)] = c;
    }
    Cell at(int x, int y) const {
        return (x >= 0 && y >= 0 && x < size_.x && y < size_.y) ? cells_[index(x, y)] : Cell{};
    }
    Cell& ref(int x, int y) { return cells_[index(x, y)]; }
    // The size().x cells of row y, which must lie on the screen.
    const Cell* row(int y) const { return &cells_[index(0, y)]; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) +
               static_cast<std::size_t>(x);
    }

    TPoint size_;
    std::vector<Cell> cells_;
};
