#pragma once

#include <cstdint>
#include <span>

#include "tui/driver/geometry.h"

// One control of a stage dialog as its table gives it. Builders insert the
// items in table order; a field is followed at once by its linked label.
struct DialogItem {
    enum class Kind : std::uint8_t { numericField, resultField, textField, button, staticText };

    Kind kind;
    const char* text;   // label text (null: no label), button title or static text (code page 866)
    TRect bounds;       // the field, button or static text
    TRect labelBounds;  // fields only
    double minValue = 0;
    double maxValue = 0;
    std::uint16_t command = 0;  // buttons
    std::uint16_t flags = 0;    // buttons
    int length = 0;             // text fields: buffer length in bytes
};

constexpr DialogItem numericField(TRect field, TRect label, const char* text, double lo,
                                  double hi) {
    return {DialogItem::Kind::numericField, text, field, label, lo, hi, 0, 0, 0};
}
// A display-only numeric field (limits -1e50 .. 1e50, never checked).
constexpr DialogItem resultField(TRect field, TRect label, const char* text) {
    return {DialogItem::Kind::resultField, text, field, label, -1e50, 1e50, 0, 0, 0};
}
constexpr DialogItem textField(TRect field, TRect label, const char* text, int length) {
    return {DialogItem::Kind::textField, text, field, label, 0, 0, 0, 0, length};
}
constexpr DialogItem button(TRect bounds, const char* title, std::uint16_t command,
                            std::uint16_t flags) {
    return {DialogItem::Kind::button, title, bounds, {}, 0, 0, command, flags, 0};
}
constexpr DialogItem staticText(TRect bounds, const char* text) {
    return {DialogItem::Kind::staticText, text, bounds, {}, 0, 0, 0, 0, 0};
}

// A whole dialog: its bounds, title and controls.
struct DialogLayout {
    TRect bounds;
    const char* title;
    std::span<const DialogItem> items;
};
