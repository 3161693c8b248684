/*
 * Exercises how a dialog hands out the focus, moves it with Tab, asks its views for consent,
 * transfers their data and ends a modal run. Inserting the controls already settles a current
 * view; scripted keys and clicks are then queued on the memory terminal, and run() consumes them
 * until a command closes the dialog. When a script does not close it, the fixture's fallback Esc
 * does. A run leaves the dialog alive, so the tests destroy the ones they allocate.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "program_fixture.h"
#include "tui/button.h"
#include "tui/input_line.h"
#include "tui/label.h"
#include "tui/static_text.h"

namespace {

// A dialog whose controls are described by letters: i input line, d
// display-only input line, l label, s static text, b button.
TDialog* makeDialog(std::string_view kinds) {
    auto* d = new TDialog({0, 0, 60, 20}, "T");
    int y = 1;
    for (char k : kinds) {
        const TRect r{2, y, 30, y + 1};
        ++y;
        switch (k) {
            case 'i':
                d->insert(new TInputLine(r, 10));
                break;
            case 'd': {
                auto* f = new TInputLine(r, 10);
                // The toggle clears the flag because a new input line has it set; the field then
                // takes no focus.
                f->options ^= ofSelectable;
                d->insert(f);
                break;
            }
            case 'l':
                d->insert(new TLabel(r, "L", nullptr));
                break;
            case 's':
                d->insert(new TStaticText(r, "S"));
                break;
            case 'b':
                // A button is two rows high and starts one row lower than another control would:
                // in "ilb" the controls begin at rows 1, 2 and 4.
                d->insert(new TButton({2, y, 12, y + 2}, "B", cmOK, bfNormal)), ++y;
                break;
        }
    }
    return d;
}

// Gives the focused view's position in insertion order, which matches its letter in makeDialog's
// string, or -1 if nothing is focused.
int currentIndex(const TGroup* g) {
    const auto& v = g->subViews();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == g->current) return static_cast<int>(i);
    return -1;
}

TEST_F(ProgramFixture, InsertionRulesAndSelectNextGiveTheInitialFocus) {
    struct Case {
        const char* kinds;
        int afterInsert;
        int afterSelectNext;
    } const cases[] = {
        {"ilili", 0, 2},   // the first view is selectable and keeps the focus
        {"silil", 3, 1},   // otherwise the newest selectable view has it
        {"dldlbb", 5, 4},  // display-only fields: wraps to the first button
        {"ilb", 0, 2},     // one field, its label, a button
        {"ss", -1, -1},    // nothing to focus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        TDialog* d = makeDialog(c.kinds);
        EXPECT_EQ(currentIndex(d), c.afterInsert);
        // Passing false steps forward: in "silil" the focus leaves index 3, skips the label at 4
        // and the text at 0, and stops at 1.
        d->selectNext(false);
        EXPECT_EQ(currentIndex(d), c.afterSelectNext);
        TObject::destroy(d);
    }
}

TEST_F(ProgramFixture, TabAndShiftTabCycleThroughSelectableControls) {
    struct Case {
        std::vector<std::uint16_t> keys;
        int expected;
    } const cases[] = {
        {{}, 0},
        {{kbTab}, 2},
        {{kbTab, kbTab}, 5},  // labels and static texts are skipped
        {{kbTab, kbTab, kbTab}, 6},
        {{kbTab, kbTab, kbTab, kbTab}, 0},  // wraps
        {{kbShiftTab}, 6},
        {{kbShiftTab, kbShiftTab}, 5},
    };
    for (const Case& c : cases) {
        TDialog* d = makeDialog("ililsib");
        // Keys are queued before the run; once they are used up, the fallback Esc ends the dialog
        // without moving the focus.
        for (auto k : c.keys) key(k);
        run(d);
        EXPECT_EQ(currentIndex(d), c.expected) << c.keys.size() << " keys";
        TObject::destroy(d);
    }
}

TEST_F(ProgramFixture, DialogRunAgainKeepsItsFocus) {
    TDialog* d = makeDialog("iii");
    key(kbTab);
    run(d);
    // This run has no keys and ends on the fallback alone, so index 1 can only come from the Tab
    // of the first run.
    run(d);
    EXPECT_EQ(currentIndex(d), 1);
    TObject::destroy(d);
}

// A view that records when it is asked and may refuse.
struct Probe : TView {
    Probe(std::vector<int>& aLog, int anId, bool refusing)
        : TView({0, 0, 1, 1}), log(aLog), id(anId), refuses(refusing) {}
    bool valid(std::uint16_t) override {
        log.push_back(id);
        return !refuses;
    }
    // Being a reference, it needs a vector that outlives the probe.
    std::vector<int>& log;
    int id;
    bool refuses;
};

TEST_F(ProgramFixture, ValidAsksTheLastInsertedFirstAndStopsAtTheFirstRefusal) {
    std::vector<int> log;
    TDialog d({0, 0, 10, 10}, "T");
    d.insert(new Probe(log, 1, true));
    d.insert(new Probe(log, 2, true));
    d.insert(new Probe(log, 3, false));
    EXPECT_FALSE(d.valid(cmOK));
    // Probe 3 accepts, probe 2 refuses, and probe 1 is not asked although it would refuse too.
    EXPECT_EQ(log, (std::vector<int>{3, 2}));
    log.clear();
    EXPECT_TRUE(d.valid(cmCancel));
    EXPECT_TRUE(log.empty()) << "a dialog accepts cmCancel without asking anyone";
}

TEST_F(ProgramFixture, DataTransferVisitsViewsInInsertionOrderAtRunningOffsets) {
    TDialog d({0, 0, 40, 10}, "T");
    auto* a = new TInputLine({1, 1, 10, 2}, 4);
    auto* b = new TInputLine({1, 2, 10, 3}, 6);
    d.insert(a);
    d.insert(new TLabel({1, 3, 5, 4}, "x", a));
    d.insert(b);
    // The fields take 4 and 6 bytes and the label none, so the second field starts at offset 4.
    ASSERT_EQ(d.dataSize(), 10u);
    char rec[10] = {'a', 'b', 'c', 0, 'h', 'e', 'l', 'l', 'o', 0};
    d.setData(rec);
    EXPECT_EQ(a->data, "abc");
    EXPECT_EQ(b->data, "hello");
    b->setText("hi");
    char out[10];
    // The 'x' filling exposes any byte getData leaves unwritten, such as the padding after "hi".
    std::memset(out, 'x', sizeof out);
    d.getData(out);
    EXPECT_EQ(std::string(out, 10), std::string("abc\0hi\0\0\0\0", 10))
        << "an input line transfers its whole buffer";
}

TEST_F(ProgramFixture, ModalDialogEndsWithTheCommandThatClosedIt) {
    struct Case {
        const char* what;
        std::function<void(MemoryTerminal&, TDialog&)> script;
        std::uint16_t expected;
    } const cases[] = {
        {"Esc", [](MemoryTerminal& t, TDialog&) { t.pushKey(kbEsc); }, cmCancel},
        {"Enter presses the default button",
         [](MemoryTerminal& t, TDialog&) { t.pushKey(kbEnter); }, cmOK},
        {"cmClose to a modal window",
         [](MemoryTerminal& t, TDialog&) { t.pushEvent(TEvent::command(cmClose)); }, cmCancel},
        {"close icon", [](MemoryTerminal& t, TDialog& d) { t.click(at(&d, 3, 0)); }, cmCancel},
        {"click on a button", [](MemoryTerminal& t, TDialog& d) { t.click(at(&d, 24, 6)); }, cmYes},
        {"Space on the focused button",
         [](MemoryTerminal& t, TDialog&) {
             t.pushKey(kbTab);
             t.pushKey(kbSpace, ' ');
         },
         cmYes},
        {"Enter on a focused normal button",
         [](MemoryTerminal& t, TDialog&) {
             t.pushKey(kbTab);
             t.pushKey(kbEnter);
         },
         cmYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* d = new TDialog({10, 5, 50, 15}, "T");
        d->insert(new TInputLine({2, 2, 20, 3}, 10));
        d->insert(new TButton({4, 6, 14, 8}, "OK", cmOK, bfDefault));
        d->insert(new TButton({20, 6, 30, 8}, "Yes", cmYes, bfNormal));
        // Two backward steps go from the input line at index 0 to Yes and then to OK, so the
        // single Tab in the last two scripts lands on Yes.
        d->selectNext(true);
        d->selectNext(true);  // back on the input line
        c.script(term, *d);
        // The terminal keeps counting across the cases, so only the difference tells whether this
        // script needed the fallback.
        const int fallbacks = term.fallbackCount();
        EXPECT_EQ(run(d), c.expected);
        EXPECT_EQ(term.fallbackCount(), fallbacks) << "the script alone ended the dialog";
        EXPECT_TRUE(term.queueEmpty());
        TObject::destroy(d);
    }
}

}  // namespace
