#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/driver/keys.h"
#include "tui/driver/terminal.h"

// A terminal for headless tests: it keeps what was presented and plays back
// a scripted queue of events. Each scripted item advances the clock by a step
// (1000 ms unless set), so clicks are never double clicks unless a test asks.
// Once the queue is empty, poll returns a fallback event (Esc unless set) so
// every modal loop ends; after kMaxFallbacks of them the test aborts.
class MemoryTerminal : public Terminal {
public:
    static constexpr int kMaxFallbacks = 10000;

    explicit MemoryTerminal(TPoint size = {80, 25});

    TPoint size() const override { return size_; }
    void present(const ScreenBuffer& screen, TPoint cursor, CursorShape shape) override;
    bool poll(TEvent& event, int timeoutMs) override;
    std::uint64_t nowMs() override { return now_; }

    // Script. advanceMs, where given, replaces the step for that item.
    void pushKey(std::uint16_t keyCode, std::uint8_t charCode = 0, std::uint8_t mods = 0);
    // One printable key per code page 866 byte.
    void pushText(std::string_view cp866);
    void pushEvent(const TEvent& event, std::optional<std::uint64_t> advanceMs = {});
    void pushMouseDown(TPoint where, std::uint8_t buttons = mbLeftButton,
                       std::optional<std::uint64_t> advanceMs = {});
    void pushMouseUp(TPoint where, std::optional<std::uint64_t> advanceMs = {});
    void pushMouseMove(TPoint where, std::uint8_t buttons = mbLeftButton,
                       std::optional<std::uint64_t> advanceMs = {});
    // A left button press advanced by advanceMs, then its release at once.
    void click(TPoint where, std::optional<std::uint64_t> advanceMs = {});
    // poll returns false once.
    void pushTimeout();
    // Calls check when poll reaches it (the screen then shows everything
    // before it), then goes on with the next item.
    void pushCheck(std::function<void(const MemoryTerminal&)> check);
    // The size changes when poll reaches it and reports evScreenResized.
    void pushResize(TPoint size);
    void setFallback(const TEvent& event) { fallback_ = event; }

    // What the last present showed, read as UTF-8 text.
    std::vector<std::string> rows() const;
    std::string row(int y) const;
    // The n cells of row y from column x, as UTF-8.
    std::string slice(int x, int y, int n) const;
    std::string text() const;  // rows joined by '\n'
    bool contains(std::string_view utf8) const;
    Cell cell(int x, int y) const { return screen_.at(x, y); }
    TPoint cursor() const { return cursor_; }
    CursorShape cursorShape() const { return shape_; }
    int presentCount() const { return presentCount_; }

    bool queueEmpty() const { return queue_.empty(); }
    int fallbackCount() const { return fallbackCount_; }

private:
    enum class ItemKind { event, timeout, resize, check };
    struct Item {
        ItemKind kind;
        TEvent event;
        TPoint size;
        std::optional<std::uint64_t> advanceMs;
        std::function<void(const MemoryTerminal&)> check;
    };

    TPoint size_;
    ScreenBuffer screen_;
    TPoint cursor_;
    CursorShape shape_ = CursorShape::hidden;
    int presentCount_ = 0;

    std::deque<Item> queue_;
    TEvent fallback_ = TEvent::key(kbEsc);
    int fallbackCount_ = 0;
    std::uint64_t now_ = 0;
    std::uint64_t stepMs_ = 1000;
};
