/*
 * Runs message boxes on the memory terminal and checks the command that each way of closing
 * returns, the title and the text on the screen. The titles come from the fixture, whose observer
 * notes the windows being executed.
 */
#include "tui/message_box.h"

#include <gtest/gtest.h>

#include <functional>

#include "program_fixture.h"

namespace {

TEST_F(ProgramFixture, MessageBoxIsTitledByKindAndEveryUsualWayClosesIt) {
    struct Case {
        const char* what;
        std::function<void(MemoryTerminal&)> script;
        std::uint16_t expected;
    } const cases[] = {
        {"Enter", [](MemoryTerminal& t) { t.pushKey(kbEnter); }, cmOK},
        {"Space", [](MemoryTerminal& t) { t.pushKey(kbSpace, ' '); }, cmOK},
        {"K", [](MemoryTerminal& t) { t.pushKey(0, 'k'); }, cmOK},
        {"Esc", [](MemoryTerminal& t) { t.pushKey(kbEsc); }, cmCancel},
        {"close icon",
         [](MemoryTerminal& t) {
             t.click({20, 9});
         },
         cmCancel},
        {"click on OK",
         [](MemoryTerminal& t) {
             t.click({37, 13});
         },
         cmOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.script(term);
        // The cases share one terminal, so an unchanged count is what shows that the script closed
        // the box without the fallback Esc.
        const int fallbacks = term.fallbackCount();
        EXPECT_EQ(messageBox("Не задано или не верно введено значение"_cp, 0x0401), c.expected);
        EXPECT_EQ(term.fallbackCount(), fallbacks);
    }
    EXPECT_EQ(openedTitles.front(), "Error");
    const std::string screen = term.text();
    EXPECT_NE(screen.find("Error"), std::string::npos);
    EXPECT_NE(screen.find("Не задано или не верно введено значение"), std::string::npos);
    EXPECT_NE(screen.find("OK"), std::string::npos);
    // No script is queued here, so the fallback Esc closes the box.
    messageBox("x", mfWarning | mfOKButton);
    EXPECT_EQ(openedTitles.back(), "Warning");
}

}  // namespace
