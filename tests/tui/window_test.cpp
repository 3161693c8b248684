/*
 * Checks that a window move started from the keyboard ignores the mouse, ends at the first Enter
 * and leaves the second Enter to press the default button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "program_fixture.h"
#include "tui/button.h"

namespace {

TEST_F(ProgramFixture, KeyboardMoveTakesOnlyKeysAndEndsWithEnter) {
    auto* d = new BroadcastLog;
    auto* given = new TButton({2, 2, 12, 4}, "Given", 1100, bfDefault | bfBroadcast);
    d->insert(given);
    term.pushEvent(TEvent::command(cmResize));  // Ctrl-F5
    key(kbRight);
    term.click(at(given, 2, 0));  // dropped: neither ends the move nor presses
    term.pushMouseDown({60, 20});
    term.pushMouseMove({70, 22});
    term.pushMouseUp({70, 22});
    key(kbRight);
    key(kbEnter);  // ends the move
    // Starts at 99 so that the comparison with 0 fails if the check never runs.
    std::size_t pressesAfterMove = 99;
    term.pushCheck([&](const MemoryTerminal&) { pressesAfterMove = d->received.size(); });
    key(kbEnter);  // presses the default button
    key(kbEsc);
    // Read before run(), so the later comparison shows that the scripted input alone led to
    // cmCancel.
    const int fallbacks = term.fallbackCount();
    EXPECT_EQ(run(d), cmCancel);
    EXPECT_EQ(term.fallbackCount(), fallbacks);
    EXPECT_EQ(d->origin, (TPoint{2, 0}));
    EXPECT_EQ(pressesAfterMove, 0u);
    EXPECT_EQ(d->received, (std::vector<void*>{given}));
    TObject::destroy(d);
}

}  // namespace
