#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/geometry.h"

// One control of a stage dialog as its table gives it. Builders insert the
// items in table order; a field is followed at once by its linked label.
// A field transfers its slot of the dialog's record: the slots follow each
// other in table order (8 bytes for a numeric field, the buffer length for a
// text field), and key names the record's member the slot belongs to;
// consecutive fields with the same key are the elements 0, 1, 2, ... of that
// member.
struct DialogItem {
    enum class Kind : std::uint8_t { numericField, resultField, textField, button, staticText };

    Kind kind;
    const char* key;    // fields only: the record member
    const char* text;   // label text (null: no label), button title or static text (code page 866)
    TRect bounds;       // the field, button or static text
    TRect labelBounds;  // fields only
    double minValue = 0;
    double maxValue = 0;
    std::uint16_t command = 0;  // buttons
    std::uint16_t flags = 0;    // buttons
    int length = 0;             // text fields: buffer length in bytes

    bool isField() const { return kind <= Kind::textField; }
    // The size of the field's slot in the record.
    std::size_t dataSize() const {
        return kind == Kind::textField ? static_cast<std::size_t>(length) : sizeof(double);
    }
};

constexpr DialogItem numericField(const char* key, TRect field, TRect label, const char* text,
                                  double lo, double hi) {
    return {DialogItem::Kind::numericField, key, text, field, label, lo, hi, 0, 0, 0};
}
// A display-only numeric field (limits -1e50 .. 1e50, never checked).
constexpr DialogItem resultField(const char* key, TRect field, TRect label, const char* text) {
    return {DialogItem::Kind::resultField, key, text, field, label, -1e50, 1e50, 0, 0, 0};
}
constexpr DialogItem textField(const char* key, TRect field, TRect label, const char* text,
                               int length) {
    return {DialogItem::Kind::textField, key, text, field, label, 0, 0, 0, 0, length};
}
constexpr DialogItem button(TRect bounds, const char* title, std::uint16_t command,
                            std::uint16_t flags) {
    return {DialogItem::Kind::button, nullptr, title, bounds, {}, 0, 0, command, flags, 0};
}
constexpr DialogItem staticText(TRect bounds, const char* text) {
    return {DialogItem::Kind::staticText, nullptr, text, bounds, {}, 0, 0, 0, 0, 0};
}

// A whole dialog: its bounds, title and controls.
struct DialogLayout {
    TRect bounds;
    const char* title;
    std::span<const DialogItem> items;
};

// One field of a layout with its place in the record.
struct LayoutField {
    const DialogItem& item;  // key, label text, kind, limits
    int element;             // index within its member: 0 for the first field of a key
    std::size_t offset;      // of its slot in the record, in bytes
};

// Calls fn(const LayoutField&) for every field of the layout, in transfer
// order.
template <class Fn>
void forEachField(const DialogLayout& layout, Fn&& fn) {
    std::size_t offset = 0;
    const char* lastKey = nullptr;
    int element = 0;
    for (const DialogItem& it : layout.items) {
        if (!it.isField()) continue;
        element = lastKey && it.key && std::string_view(lastKey) == it.key ? element + 1 : 0;
        lastKey = it.key;
        fn(LayoutField{it, element, offset});
        offset += it.dataSize();
    }
}
