#pragma once

#include <algorithm>

struct TPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
};

// A half-open rectangle: a is the top-left corner, b lies one past the bottom-right.
struct TRect {
    TPoint a;
    TPoint b;

    constexpr TRect() = default;
    constexpr TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    constexpr TRect(TPoint p, TPoint q) : a(p), b(q) {}

    constexpr int width() const { return b.x - a.x; }
    constexpr int height() const { return b.y - a.y; }
    constexpr TPoint size() const { return {width(), height()}; }
    constexpr bool empty() const { return a.x >= b.x || a.y >= b.y; }
    constexpr bool contains(TPoint p) const {
        return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y;
    }
    constexpr TRect intersection(const TRect& r) const {
        return {std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                std::min(b.y, r.b.y)};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
