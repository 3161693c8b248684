#include "tui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "program_fixture.h"
#include "tui/input_line.h"
#include "tui/message_box.h"

namespace {

TEST_F(ProgramFixture, BroadcastButtonReachesItsOwnerAtOnceWithItselfAsInfo) {
    auto* d = new BroadcastLog;
    auto* given = new TButton({2, 2, 12, 4}, "Given", 1100, bfDefault | bfBroadcast);
    d->insert(given);
    key(kbEnter);
    term.click(at(given, 2, 0));
    const std::uint16_t result = run(d);
    EXPECT_EQ(d->received, (std::vector<void*>{given, given}));
    EXPECT_EQ(result, cmCancel) << "only the fallback Esc ended the dialog";
    TObject::destroy(d);
}

// A dialog that refuses its broadcast command with a message box.
struct Refusing : TDialog {
    Refusing() : TDialog({10, 5, 50, 15}, "R") {}
    void handleEvent(TEvent& e) override {
        if (e.what == evBroadcast && e.message.command == 1100) {
            clearEvent(e);
            ++refusals;
            messageBox("No", mfError | mfOKButton);
            return;
        }
        TDialog::handleEvent(e);
    }
    int refusals = 0;
};

TEST_F(ProgramFixture, ButtonPressedByClickOrKeyLeavesTheFocusInTheField) {
    struct Case {
        const char* what;
        std::function<void(MemoryTerminal&, TView&)> press;
    } const cases[] = {
        {"click", [](MemoryTerminal& t, TView& b) { t.click(at(&b, 3, 0)); }},
        {"hot key", [](MemoryTerminal& t, TView&) { t.pushKey(kbAltG, 0, kbAltShift); }},
        {"Enter", [](MemoryTerminal& t, TView&) { t.pushKey(kbEnter); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* d = new Refusing;
        auto* line = new TInputLine({2, 2, 20, 3}, 10);
        auto* given = new TButton({4, 6, 14, 8}, "~G~iven", 1100, bfDefault | bfBroadcast);
        d->insert(line);
        d->insert(given);
        d->insert(new TButton({20, 6, 30, 8}, "OK", cmOK, bfNormal));
        c.press(term, *given);
        key(kbEnter);  // closes the message box
        bool focused = false;
        term.pushCheck([&](const MemoryTerminal& t) {
            focused = line->getState(sfFocused);
            EXPECT_EQ(t.cursor(), at(line, 1, 0));
        });
        key(kbEsc);
        const int fallbacks = term.fallbackCount();
        EXPECT_EQ(run(d), cmCancel);
        EXPECT_EQ(term.fallbackCount(), fallbacks);
        EXPECT_EQ(d->refusals, 1);
        EXPECT_EQ(d->current, line);
        EXPECT_TRUE(focused);
        TObject::destroy(d);
    }
}

TEST_F(ProgramFixture, DisabledCommandsGreyTheButtonAndItCannotBePressed) {
    auto* d = new TDialog({0, 0, 40, 10}, "D");
    auto* b = new TButton({2, 2, 12, 4}, "Off", 300, bfDefault);
    d->insert(b);
    TView::disableCommand(300);
    key(kbEnter);
    term.click(at(b, 2, 0));
    EXPECT_EQ(run(d), cmCancel);
    EXPECT_EQ(term.cell(at(b, 2, 0).x, at(b, 2, 0).y).attr, 0x78);
    TView::enableCommand(300);
    TObject::destroy(d);
}

}  // namespace
