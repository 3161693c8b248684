/*
 * Stands in for a real terminal in tests: input comes from a scripted queue and output is kept as
 * a copy of the last presented screen. The push methods append items, and poll() takes them in
 * order while advancing a simulated clock, so no real time passes. The text methods read the kept
 * screen and return it as UTF-8.
 */
#include "tui/driver/memory_terminal.h"

#include <cstdio>
#include <cstdlib>

#include "core/cp866.h"

MemoryTerminal::MemoryTerminal(TPoint size) : size_(size), screen_(size) {}

void MemoryTerminal::present(const ScreenBuffer& screen, TPoint cursor, CursorShape shape) {
    screen_ = screen;
    cursor_ = cursor;
    shape_ = shape;
    ++presentCount_;
}

bool MemoryTerminal::poll(TEvent& event, int) {
    // Checks run before the next input is taken, so each sees the effect of the events queued
    // ahead of it. They use no simulated time and are not reported to the caller.
    while (!queue_.empty() && queue_.front().kind == ItemKind::check) {
        const Item item = queue_.front();
        queue_.pop_front();
        item.check(*this);
    }
    if (queue_.empty()) {
        // An exhausted script yields the fallback event up to kMaxFallbacks times; the next poll
        // aborts, so a program that never finishes cannot hang the test.
        if (++fallbackCount_ > kMaxFallbacks) {
            std::fputs("scripted input exhausted\n", stderr);
            std::abort();
        }
        now_ += stepMs_;
        event = fallback_;
        return true;
    }
    const Item item = queue_.front();
    queue_.pop_front();
    // An item's own delay, even 0, takes precedence over the default step.
    now_ += item.advanceMs.value_or(stepMs_);
    switch (item.kind) {
        // The clock has moved on, but event is left untouched.
        case ItemKind::timeout:
            return false;
        case ItemKind::resize:
            // The size changes only when the item is reached, so events queued earlier still run
            // at the old size. The kept screen is unchanged until the next present().
            size_ = item.size;
            event = TEvent{};
            event.what = evScreenResized;
            return true;
        case ItemKind::event:
            event = item.event;
            return true;
        case ItemKind::check:
            break;
    }
    return false;
}

void MemoryTerminal::pushKey(std::uint16_t keyCode, std::uint8_t charCode, std::uint8_t mods) {
    pushEvent(TEvent::key(keyCode, charCode, mods));
}

void MemoryTerminal::pushText(std::string_view cp866) {
    // Each byte becomes a key with keyCode 0, even a space, which the input decoder would report
    // as kbSpace.
    for (char c : cp866) pushKey(0, static_cast<std::uint8_t>(c));
}

void MemoryTerminal::pushEvent(const TEvent& event, std::optional<std::uint64_t> advanceMs) {
    queue_.push_back({ItemKind::event, event, {}, advanceMs, {}});
}

void MemoryTerminal::pushMouseDown(TPoint where, std::uint8_t buttons,
                                   std::optional<std::uint64_t> advanceMs) {
    pushEvent(TEvent::mouseEvent(evMouseDown, where, buttons), advanceMs);
}

void MemoryTerminal::pushMouseUp(TPoint where, std::optional<std::uint64_t> advanceMs) {
    pushEvent(TEvent::mouseEvent(evMouseUp, where, 0), advanceMs);
}

void MemoryTerminal::pushMouseMove(TPoint where, std::uint8_t buttons,
                                   std::optional<std::uint64_t> advanceMs) {
    pushEvent(TEvent::mouseEvent(evMouseMove, where, buttons), advanceMs);
}

void MemoryTerminal::click(TPoint where, std::optional<std::uint64_t> advanceMs) {
    pushMouseDown(where, mbLeftButton, advanceMs);
    // The release takes 0 ms, so advanceMs alone sets the time the whole click uses.
    pushMouseUp(where, 0);
}

void MemoryTerminal::pushTimeout() { queue_.push_back({ItemKind::timeout, {}, {}, {}, {}}); }

void MemoryTerminal::pushCheck(std::function<void(const MemoryTerminal&)> check) {
    queue_.push_back({ItemKind::check, {}, {}, {}, std::move(check)});
}

void MemoryTerminal::pushResize(TPoint size) {
    queue_.push_back({ItemKind::resize, {}, size, {}, {}});
}

std::vector<std::string> MemoryTerminal::rows() const {
    std::vector<std::string> out;
    for (int y = 0; y < screen_.size().y; ++y) out.push_back(row(y));
    return out;
}

std::string MemoryTerminal::row(int y) const {
    std::string out;
    // A row outside the screen gives an empty string.
    if (y < 0 || y >= screen_.size().y) return out;
    for (int x = 0; x < screen_.size().x; ++x)
        cp866::appendUtf8(out, cp866::kGlyphs[screen_.at(x, y).ch]);
    return out;
}

std::string MemoryTerminal::text() const {
    std::string out;
    for (int y = 0; y < screen_.size().y; ++y) {
        // Newlines stand only between rows, so contains() finds text that runs across two rows
        // only if the search string holds the newline.
        if (y > 0) out += '\n';
        out += row(y);
    }
    return out;
}

bool MemoryTerminal::contains(std::string_view utf8) const {
    return text().find(utf8) != std::string::npos;
}

std::string MemoryTerminal::slice(int x, int y, int n) const {
    std::string bytes;
    // Counts n in screen cells; the code page bytes are gathered first because a cell may take
    // several bytes in UTF-8.
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(screen_.at(x + i, y).ch);
    return cp866::toUtf8(bytes);
}
