#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/geometry.h"

// One character cell: a code page 866 byte and a PC text attribute
// (foreground colour in the low nibble, background in the high nibble).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// Sets n cells from first to c, four cells to a store: a cell at a time
// does not vectorise.
inline void fillCells(Cell* first, std::size_t n, Cell c) {
    std::uint16_t one;
    std::memcpy(&one, &c, sizeof one);
    const std::uint64_t four = one * std::uint64_t{0x0001000100010001};
    Cell* const end = first + n;
    for (; end - first >= 4; first += 4) std::memcpy(static_cast<void*>(first), &four, sizeof four);
    for (; first != end; ++first) *first = c;
}

// The whole screen as the views drew it.
class ScreenBuffer {
public:
    ScreenBuffer() = default;
    explicit ScreenBuffer(TPoint size) { resize(size); }

    // Blank, at the new size.
    void resize(TPoint size) {
        size_ = {std::max(size.x, 0), std::max(size.y, 0)};
        cells_.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y));
        fillCells(cells_.data(), cells_.size(), Cell{});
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
