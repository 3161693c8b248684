/*
 * Plays scripted input through the in-memory terminal and checks what comes back from poll(): the
 * event, the clock and the screen size. Clock and size change as items are polled, so the order of
 * the polls is part of what is expected. The last test goes the other way, presenting a
 * ScreenBuffer and reading it back as UTF-8 text, cells and cursor.
 */
#include "tui/driver/memory_terminal.h"

#include <gtest/gtest.h>

#include "core/cp866.h"

namespace {

TEST(MemoryTerminal, PlaysTheScriptWithAClockStepPerItem) {
    MemoryTerminal term;
    term.pushKey(kbAltX, 0, kbAltShift);
    term.pushTimeout();
    term.click({3, 4});
    // The 200 replaces the usual step of 1000: the first click is due at 3000, this one at 3200,
    // and press and release share one time.
    term.click({3, 4}, 200);
    term.pushText("Ай"_cp);

    TEvent e;
    ASSERT_TRUE(term.poll(e, -1));
    EXPECT_EQ(e.what, evKeyDown);
    EXPECT_EQ(e.keyDown.keyCode, kbAltX);
    EXPECT_EQ(e.keyDown.controlKeyState, kbAltShift);
    EXPECT_EQ(term.nowMs(), 1000u);
    // A scripted timeout makes poll() return false and still moves the clock by a whole step of
    // 1000, not by the 100 passed here.
    EXPECT_FALSE(term.poll(e, 100));
    EXPECT_EQ(term.nowMs(), 2000u);

    const std::uint16_t clicks[] = {evMouseDown, evMouseUp, evMouseDown, evMouseUp};
    const std::uint64_t times[] = {3000, 3000, 3200, 3200};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(term.poll(e, -1));
        EXPECT_EQ(e.what, clicks[i]) << i;
        EXPECT_EQ(e.mouse.where, (TPoint{3, 4})) << i;
        EXPECT_EQ(e.mouse.buttons, e.what == evMouseDown ? mbLeftButton : 0) << i;
        EXPECT_EQ(term.nowMs(), times[i]) << i;
    }
    // Each byte of the text arrives as its own key event without a key code: А is 0x80 and й is
    // 0xA9.
    for (std::uint8_t ch : {0x80, 0xA9}) {
        ASSERT_TRUE(term.poll(e, -1));
        EXPECT_EQ(e.keyDown.keyCode, kbNoKey);
        EXPECT_EQ(e.keyDown.charCode, ch);
    }
    EXPECT_TRUE(term.queueEmpty());
    EXPECT_EQ(term.fallbackCount(), 0);
}

TEST(MemoryTerminal, ResizeTakesEffectWhenPolled) {
    MemoryTerminal term({40, 10});
    term.pushResize({100, 30});
    EXPECT_EQ(term.size(), (TPoint{40, 10}));
    TEvent e;
    ASSERT_TRUE(term.poll(e, 0));
    EXPECT_EQ(e.what, evScreenResized);
    EXPECT_EQ(term.size(), (TPoint{100, 30}));
}

TEST(MemoryTerminal, AnEmptyQueueGivesTheFallbackAndFinallyAborts) {
    MemoryTerminal term;
    TEvent e;
    ASSERT_TRUE(term.poll(e, -1));
    EXPECT_EQ(e.keyDown.keyCode, kbEsc);
    term.setFallback(TEvent::command(1));
    ASSERT_TRUE(term.poll(e, -1));
    EXPECT_EQ(e.what, evCommand);
    EXPECT_EQ(term.fallbackCount(), 2);
    // The statement runs in a child process. One poll more than kMaxFallbacks goes past the limit
    // whatever the count was before.
    EXPECT_DEATH(
        {
            for (int i = 0; i <= MemoryTerminal::kMaxFallbacks; ++i) term.poll(e, -1);
        },
        "scripted input exhausted");
}

TEST(MemoryTerminal, ReadsThePresentedScreenAsText) {
    MemoryTerminal term({12, 3});
    ScreenBuffer screen(term.size());
    const std::string_view title = "╔═Расчет"_cp;
    for (std::size_t i = 0; i < title.size(); ++i)
        screen.put(static_cast<int>(i), 1, {static_cast<std::uint8_t>(title[i]), 0x1F});
    term.present(screen, {2, 1}, CursorShape::underline);

    EXPECT_EQ(term.presentCount(), 1);
    EXPECT_EQ(term.row(1), "╔═Расчет    ");
    EXPECT_EQ(term.rows(),
              (std::vector<std::string>{"            ", "╔═Расчет    ", "            "}));
    EXPECT_EQ(term.text(), "            \n╔═Расчет    \n            ");
    EXPECT_TRUE(term.contains("Расчет"));
    EXPECT_FALSE(term.contains("Расчеты"));
    // Column 2 holds the Р after the two frame characters, byte 0x90 in code page 866.
    EXPECT_EQ(term.cell(2, 1), (Cell{0x90, 0x1F}));
    EXPECT_EQ(term.cursor(), (TPoint{2, 1}));
    EXPECT_EQ(term.cursorShape(), CursorShape::underline);
}

}  // namespace
