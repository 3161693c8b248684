/*
 * Drives a menu bar and a status line with scripted keys and clicks and compares the commands that
 * come out. A program subclass lets the base class handle an event first and logs only commands
 * left over, so a quit is not logged; it is recognised by the terminal's fallback not having been
 * needed. Each case gets a new terminal and program, because the log and the fallback count would
 * otherwise carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tui/driver/keys.h"
#include "tui/driver/memory_terminal.h"
#include "tui/program.h"

namespace {

enum : std::uint16_t { cmOpen = 101, cmSave, cmPrint, cmCut = 111, cmCopy, cmRun = 120 };

// "File" as the program's menu has it, and "Edit" with separators at both
// ends.
TMenuBar* makeMenuBar(TRect r) {
    // The bar takes just the top row of the rectangle it is handed.
    r.b.y = r.a.y + 1;
    return new TMenuBar(r, {{"~F~ile",
                             kbAltF,
                             0,
                             {{"~O~pen", cmOpen, kbAlt1, 0, "Alt-1"},
                              {"~S~ave", cmSave, kbAlt2, 0, "Alt-2"},
                              TMenuItem::separator(),
                              {"~P~rint", cmPrint, kbAltP, 0, "Alt-P"},
                              {"E~x~it", cmQuit, kbAltX, 0, "Alt-X"}}},
                            {"~E~dit",
                             kbAltE,
                             0,
                             {TMenuItem::separator(),
                              {"~C~ut", cmCut, kbAlt3, 0, "Alt-3"},
                              {"C~o~py", cmCopy, 0, 0, nullptr},
                              TMenuItem::separator()}}});
}

// " Alt-X Exit " takes columns 0..11, " F10 Menu " 12..21, " F9 Run " 22..29.
TStatusLine* makeStatusLine(TRect r) {
    // Keeps only the bottom row, which is row 24 on the 25-row terminal; the click cases rely on
    // it.
    r.a.y = r.b.y - 1;
    return new TStatusLine(r, {{0,
                                0xFFFF,
                                {{"~Alt-X~ Exit", kbAltX, cmQuit},
                                 {"~F10~ Menu", kbF10, cmMenu},
                                 {"~F9~ Run", kbF9, cmRun}}}});
}

// Notes the commands that reach it unhandled.
class RecordingProgram : public TProgram {
public:
    // The factories come in the order status line, menu bar, desktop; they make the three subviews
    // that the closing check counts.
    explicit RecordingProgram(Terminal& t)
        : TProgram(t, {&makeStatusLine, &makeMenuBar, &TProgram::initDeskTop}) {}
    void handleEvent(TEvent& event) override {
        // The base class must go first: it consumes cmQuit, and whatever is still a command
        // afterwards was handled by no view.
        TProgram::handleEvent(event);
        if (event.what == evCommand) {
            commands.push_back(event.message.command);
            clearEvent(event);
        }
    }
    std::vector<std::uint16_t> commands;
};

// The script falls back to cmQuit; a script that quits by itself leaves the
// fallback count at zero.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        terminal = std::make_unique<MemoryTerminal>(TPoint{80, 25});
        // A script that issues only an ordinary command ends through this quit, which makes the
        // fallback count nonzero.
        terminal->setFallback(TEvent::command(cmQuit));
        program = std::make_unique<RecordingProgram>(*terminal);
    }
    void TearDown() override {
        // The program was built on the terminal, so it has to go first.
        program.reset();
        terminal.reset();
    }
    void key(std::uint16_t code, std::uint8_t mods = 0) { terminal->pushKey(code, 0, mods); }
    // Runs the program; returns the commands that reached it.
    std::vector<std::uint16_t> run() {
        program->run();
        return program->commands;
    }
    bool quitByScript() const { return terminal->fallbackCount() == 0; }

    std::unique_ptr<MemoryTerminal> terminal;
    std::unique_ptr<RecordingProgram> program;
};

TEST_F(MenuTest, KeysMoveTheHighlightHomeAndEndToTheFirstAndLastItem) {
    struct Case {
        const char* what;
        std::vector<std::uint16_t> keys;
        std::vector<std::uint16_t> commands;
        bool quits;
    } const cases[] = {
        {"End lands on the last item", {kbF10, kbEnd, kbEnter}, {}, true},
        {"Home lands on the first item", {kbF10, kbDown, kbDown, kbHome, kbEnter}, {cmOpen}, false},
        {"End skips a trailing separator", {kbF10, kbRight, kbEnd, kbEnter}, {cmCopy}, false},
        {"Home skips a leading separator",
         {kbF10, kbRight, kbDown, kbHome, kbEnter},
         {cmCut},
         false},
        {"Down skips a separator", {kbF10, kbDown, kbDown, kbEnter}, {cmPrint}, false},
        {"Up wraps to the last item", {kbF10, kbUp, kbEnter}, {}, true},
        {"Ctrl-X is Down", {kbF10, kbCtrlX, kbCtrlX, kbEnter}, {cmPrint}, false},
        {"Ctrl-E is Up", {kbF10, kbCtrlE, kbCtrlE, kbEnter}, {cmPrint}, false},
    };
    // The highlight starts on Open. Two steps down pass Save and skip the separator to reach
    // Print; two steps up wrap to Exit and also stop at Print.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already called SetUp once; that unused pair is dropped here, and
        // its final TearDown takes the last one.
        TearDown();
        SetUp();
        // The two Ctrl letters are sent with the Ctrl modifier set, the other keys with none.
        for (std::uint16_t k : c.keys) key(k, k == kbCtrlX || k == kbCtrlE ? kbCtrlShift : 0);
        EXPECT_EQ(run(), c.commands);
        EXPECT_EQ(quitByScript(), c.quits);
    }
}

TEST_F(MenuTest, CommandKeysAndStatusItemsCloseTheOpenMenuAndAct) {
    struct Click {
        const char* what;
        std::function<void(MemoryTerminal&)> script;
        std::vector<std::uint16_t> commands;
        bool quits;
    } const cases[] = {
        {"Alt-X", [](MemoryTerminal& t) { t.pushKey(kbAltX); }, {}, true},
        {"the open menu's shortcut", [](MemoryTerminal& t) { t.pushKey(kbAlt1); }, {cmOpen}, false},
        {"Alt-P", [](MemoryTerminal& t) { t.pushKey(kbAltP); }, {cmPrint}, false},
        {"another menu's shortcut", [](MemoryTerminal& t) { t.pushKey(kbAlt3); }, {cmCut}, false},
        {"a status line key", [](MemoryTerminal& t) { t.pushKey(kbF9); }, {cmRun}, false},
        {"a click on a status item",
         [](MemoryTerminal& t) {
             // Column 25 lies within 22 to 29, the Run item.
             t.click({25, 24});
         },
         {cmRun},
         false},
        {"a click on the status Exit",
         [](MemoryTerminal& t) {
             t.click({3, 24});
         },
         {},
         true},
        {"F10 closes the menu", [](MemoryTerminal& t) { t.pushKey(kbF10); }, {}, false},
    };
    for (const Click& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        key(kbF10);
        // The check runs when the queue reaches it, so it sees the menu that F10 opened. A failed
        // ASSERT leaves just this lambda, and the script goes on.
        terminal->pushCheck([](const MemoryTerminal& t) { ASSERT_TRUE(t.contains("Open")); });
        c.script(*terminal);
        terminal->pushCheck([](const MemoryTerminal& t) { EXPECT_FALSE(t.contains("Open")); });
        // When a second F10 merely closes the menu, nothing is logged and the fallback does the
        // quitting, hence an empty list and false.
        EXPECT_EQ(run(), c.commands);
        EXPECT_EQ(quitByScript(), c.quits);
        EXPECT_EQ(program->subViews().size(), 3u) << "the menu box is gone";
    }
}

}  // namespace
