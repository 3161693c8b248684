#include <gtest/gtest.h>

#include <functional>

#include "program_fixture.h"
#include "tui/driver/keys.h"

namespace {

// A non-modal window that notes its destruction and closes itself on F2.
struct SelfClosing : TWindow {
    explicit SelfClosing(bool& aGone) : TWindow({10, 5, 40, 12}, "N"), gone(aGone) {}
    ~SelfClosing() override { gone = true; }
    void handleEvent(TEvent& event) override {
        if (event.what == evKeyDown && event.keyDown.keyCode == kbF2) {
            clearEvent(event);
            close();
            return;
        }
        TWindow::handleEvent(event);
    }
    bool& gone;
};

// Under AddressSanitizer each case reads freed memory if a group delivers to
// a view that has left it.
TEST_F(ProgramFixture, WindowThatClosesWhileItsOwnerDeliversIsNotUsedAgain) {
    struct Case {
        const char* what;
        std::function<void(MemoryTerminal&, TWindow&)> script;
    } const cases[] = {
        {"close icon clicked", [](MemoryTerminal& t, TWindow& w) { t.click(at(&w, 3, 0)); }},
        {"closes itself in handleEvent", [](MemoryTerminal& t, TWindow&) { t.pushKey(kbF2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool gone = false;
        auto* w = new SelfClosing(gone);
        TProgram::deskTop->insert(w);
        ASSERT_EQ(TProgram::deskTop->current, w);
        c.script(term, *w);
        term.pushKey(kbTab);  // one more event through the desktop
        term.pushEvent(TEvent::command(cmQuit));
        program->run();
        EXPECT_TRUE(gone);
        EXPECT_TRUE(TProgram::deskTop->subViews().empty());
        EXPECT_EQ(TProgram::deskTop->current, nullptr);
        EXPECT_EQ(term.fallbackCount(), 0);
    }
}

TEST_F(ProgramFixture, DeletingAViewThatStillHasAnOwnerTakesItOutFirst) {
    bool gone = false;
    auto* w = new SelfClosing(gone);
    TProgram::deskTop->insert(w);
    delete w;  // not the framework's way (TObject::destroy), but caught
    EXPECT_TRUE(gone);
    EXPECT_TRUE(TProgram::deskTop->subViews().empty());
    EXPECT_EQ(TProgram::deskTop->current, nullptr);
    term.pushKey(kbF2);
    term.pushEvent(TEvent::command(cmQuit));
    program->run();
    EXPECT_EQ(term.fallbackCount(), 0);
}

// A modal dialog that destroys another window of the desktop on F2.
struct Destroyer : TDialog {
    explicit Destroyer(TView*& aVictim) : TDialog({0, 0, 20, 6}, "D"), victim(aVictim) {}
    void handleEvent(TEvent& event) override {
        if (event.what == evKeyDown && event.keyDown.keyCode == kbF2) {
            clearEvent(event);
            TObject::destroy(victim);
            victim = nullptr;
            return;
        }
        TDialog::handleEvent(event);
    }
    TView*& victim;
};

TEST_F(ProgramFixture, ModalRunDoesNotRestoreTheFocusToAWindowDestroyedMeanwhile) {
    bool gone = false;
    TView* window = new SelfClosing(gone);
    TProgram::deskTop->insert(window);
    auto* dialog = new Destroyer(window);
    key(kbF2);
    run(dialog);
    EXPECT_TRUE(gone);
    EXPECT_EQ(TProgram::deskTop->current, nullptr);
    EXPECT_TRUE(TProgram::deskTop->subViews().empty());
    TObject::destroy(dialog);
}

}  // namespace
