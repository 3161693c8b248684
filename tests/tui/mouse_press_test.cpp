/*
 * Checks how a status line tracks the mouse when presses arrive without matching releases. A press
 * while a button is held counts as movement, and the item under the pointer at the release decides
 * the command. Scripts of presses and releases are queued, Alt-X is added to quit, and the
 * recorded commands are compared with the expected list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tui/driver/memory_terminal.h"
#include "tui/program.h"

namespace {

constexpr std::uint16_t cmFirst = 100;
constexpr std::uint16_t cmSecond = 101;

// Status line of an 80x25 screen: " First " at columns 0..6, " Second " at
// 7..14, " Alt-X Exit " after them.
TStatusLine* makeStatusLine(TRect r) {
    // Keeps only the last row, which is why the points below have y = 24.
    r.a.y = r.b.y - 1;
    return new TStatusLine(
        r, {{0,
             0xFFFF,
             {{"First", 0, cmFirst}, {"Second", 0, cmSecond}, {"~Alt-X~ Exit", kbAltX, cmQuit}}}});
}

constexpr TPoint kFirst{2, 24};
constexpr TPoint kSecond{9, 24};
constexpr TPoint kNoItem{70, 24};

// A program that records every command that reaches it.
class RecordingProgram : public TProgram {
public:
    explicit RecordingProgram(Terminal& t)
        : TProgram(t, {&makeStatusLine, nullptr, &TProgram::initDeskTop}) {}
    void handleEvent(TEvent& event) override {
        // Recording comes before the base class can consume the event, so cmQuit is in the list as
        // well and the expected lists end with it.
        if (event.what == evCommand) commands.push_back(event.message.command);
        TProgram::handleEvent(event);
    }
    std::vector<std::uint16_t> commands;
};

TEST(MousePresses, PressesWithoutReleasesDoNotNestAndKeysWorkAfterOneRelease) {
    MemoryTerminal term{{80, 25}};
    RecordingProgram program(term);
    // Enough to overflow the stack if every press started a tracking loop.
    for (int i = 0; i < 60000; ++i) term.pushMouseDown(i % 2 ? kFirst : kSecond);
    // The tracking ends off the items, so the long run of presses yields no command and Alt-X
    // still arrives as a key.
    term.pushMouseDown(kNoItem);
    term.pushMouseUp(kNoItem);
    term.pushKey(kbAltX);
    program.run();
    EXPECT_EQ(program.commands, std::vector<std::uint16_t>{cmQuit});
    EXPECT_TRUE(term.queueEmpty());
    EXPECT_EQ(term.fallbackCount(), 0);
}

TEST(MousePresses, APressWhileAButtonIsHeldIsAMove) {
    struct Step {
        TPoint where;
        std::uint8_t buttons;  // 0: the release
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::uint16_t> commands;
    } const cases[] = {
        {"second press moves onto the other item",
         {{kFirst, mbLeftButton}, {kSecond, mbLeftButton}, {kSecond, 0}},
         {cmSecond}},
        {"back to the first item",
         {{kFirst, mbLeftButton}, {kSecond, mbLeftButton}, {kFirst, mbLeftButton}, {kFirst, 0}},
         {cmFirst}},
        {"another button pressed while the left is held",
         {{kSecond, mbLeftButton}, {kFirst, mbRightButton}, {kFirst, 0}},
         {cmFirst}},
        {"pressed again off the items",
         {{kFirst, mbLeftButton}, {kNoItem, mbLeftButton}, {kNoItem, 0}},
         {}},
        {"the press after a release is a new press",
         {{kFirst, mbLeftButton}, {kFirst, 0}, {kSecond, mbLeftButton}, {kSecond, 0}},
         {cmFirst, cmSecond}},
    };
    // In the first case the press on Second only moves the tracking there; the release sends one
    // cmSecond, and no cmFirst is sent for the item left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are new for each case, so the commands and the fallback count start from nothing.
        MemoryTerminal term{{80, 25}};
        RecordingProgram program(term);
        for (const Step& s : c.steps)
            if (s.buttons)
                term.pushMouseDown(s.where, s.buttons);
            else
                term.pushMouseUp(s.where);
        term.pushKey(kbAltX);
        program.run();
        std::vector<std::uint16_t> expected = c.commands;
        expected.push_back(cmQuit);
        EXPECT_EQ(program.commands, expected);
        EXPECT_EQ(term.fallbackCount(), 0);
    }
}

}  // namespace
