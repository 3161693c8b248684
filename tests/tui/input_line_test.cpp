/*
 * Tests a one-line text field inside a running dialog: typing, cursor keys, selection, scrolling
 * and the mouse. Keys are described as small records; edit() builds a dialog, queues them and runs
 * it to the fallback Esc, and the assertions then read the field's text, cursor and scroll
 * position. The mouse tests build the dialog themselves and sample the selection in mid-script
 * through queued checks. The fixture's dialog pointer holds one dialog at a time, so a test that
 * calls edit() again must tear down first.
 */
#include "tui/input_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "program_fixture.h"

namespace {

struct Key {
    std::uint16_t code;
    std::uint8_t ch = 0;
    std::uint8_t mods = 0;
};
// Characters carry key code 0; the cast keeps bytes above 0x7F, such as the Cyrillic ones, in 128
// to 255 even where char is signed.
Key ch(char c) { return {0, static_cast<std::uint8_t>(c)}; }
std::vector<Key> text(std::string_view s) {
    std::vector<Key> keys;
    for (char c : s) keys.push_back(ch(c));
    return keys;
}
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class InputLineTest : public ProgramFixture {
protected:
    // Runs a dialog whose first control is an input line of maxLen bytes
    // (12 columns wide) holding initial, after a second control took the
    // focus and Shift-Tab brought it back (so the text starts selected).
    TInputLine* edit(int maxLen, std::string_view initial, const std::vector<Key>& keys) {
        dialog = new TDialog({0, 0, 40, 8}, "E");
        auto* line = new TInputLine({2, 2, 14, 3}, maxLen);
        line->setText(initial);
        dialog->insert(line);
        dialog->insert(new TInputLine({2, 4, 14, 5}, 10));
        // The first line has the focus after insertion, so this moves it to the second, and the
        // queued Shift-Tab returns and selects the text.
        dialog->selectNext(false);
        key(kbShiftTab);
        for (const Key& k : keys) term.pushKey(k.code, k.ch, k.mods);
        run(dialog);
        // The line belongs to the dialog, so the pointer is good only until TearDown.
        return line;
    }
    void TearDown() override {
        // The dialog goes before the program it ran on. Clearing the pointer matters because some
        // tests call TearDown themselves and the test framework calls it once more at the end.
        TObject::destroy(dialog);
        dialog = nullptr;
        ProgramFixture::TearDown();
    }
    TDialog* dialog = nullptr;
};

TEST_F(InputLineTest, EditingAndWordStarKeysEditTheTextAndMoveTheCursor) {
    struct Case {
        const char* what;
        const char* initial;
        std::vector<Key> keys;
        const char* expected;
        int cursor;
    } const cases[] = {
        {"typing replaces the selected text", "old", text("new"), "new", 3},
        {"Left then Backspace", "", text("abc") + std::vector<Key>{{kbLeft}, {kbBack}}, "ac", 1},
        {"Home then Delete", "", text("abc") + std::vector<Key>{{kbHome}, {kbDel}}, "bc", 0},
        {"End then typing appends", "abc", std::vector<Key>{{kbEnd}} + text("d"), "abcd", 4},
        {"Ctrl-Y clears", "abc", {{kbCtrlY}}, "", 0},
        {"Backspace deletes the selection", "abc", {{kbBack}}, "", 0},
        {"Insert toggles overwrite", "abc", std::vector<Key>{{kbHome}, {kbIns}} + text("xy"), "xyc",
         2},
        {"Shift+Left selects, typing replaces the selection", "",
         text("abcd") + std::vector<Key>{{kbLeft, 0, kbShift}, {kbLeft, 0, kbShift}} + text("X"),
         "abX", 3},
        {"Shift+Home selects to the start", "",
         text("abc") + std::vector<Key>{{kbLeft}, {kbHome, 0, kbShift}, {kbDel}}, "c", 0},
        {"characters beyond the buffer are refused", "", text("abcdef"), "abcd", 4},
        {"Cyrillic bytes are one character each", "", text("\x90\xA0\xE1"), "\x90\xA0\xE1", 3},
        // The WordStar keys, as the decoder delivers Ctrl with a letter.
        {"Ctrl-S is Left", "", text("abc") + std::vector<Key>{{kbCtrlS, 0, kbCtrlShift}, {kbBack}},
         "ac", 1},
        {"Ctrl-D is Right", "",
         text("abc") + std::vector<Key>{{kbHome}, {kbCtrlD, 0, kbCtrlShift}, {kbDel}}, "ac", 1},
        {"Ctrl-A is Home", "", text("abc") + std::vector<Key>{{kbCtrlA, 0, kbCtrlShift}, {kbDel}},
         "bc", 0},
        {"Ctrl-F is End", "abc", std::vector<Key>{{kbCtrlF, 0, kbCtrlShift}} + text("d"), "abcd",
         4},
        {"Ctrl-G is Delete", "",
         text("abc") + std::vector<Key>{{kbHome}, {kbCtrlG, 0, kbCtrlShift}}, "bc", 0},
        {"Ctrl-V is Insert", "abc",
         std::vector<Key>{{kbHome}, {kbCtrlV, 0, kbCtrlShift}} + text("xy"), "xyc", 2},
    };
    // In the Shift+Home case Left puts the cursor at 2, the selection covers positions 0 and 1,
    // and Delete leaves "c".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit of 5 includes the terminator, so four characters fit and "abcdef" ends as
        // "abcd".
        TInputLine* line = edit(5, c.initial, c.keys);
        EXPECT_EQ(line->data, c.expected);
        EXPECT_EQ(line->curPos, c.cursor);
        TearDown();
        SetUp();
    }
}

TEST_F(InputLineTest, LongTextScrollsWithMarksAndTheCursorShowsInTheFocusedLineOnly) {
    TInputLine* line =
        edit(20, "", text("0123456789ABCDEF") + std::vector<Key>{{kbHome}, {kbRight}});
    // 12 columns: marks in the first and last, ten characters between.
    const TPoint p = at(line, 0, 0);
    EXPECT_EQ(term.slice(p.x, p.y, 12), " 0123456789►");
    (void)line;
    TearDown();
    SetUp();
    line = edit(20, "", text("0123456789ABCDEF"));
    const TPoint q = at(line, 0, 0);
    // The cursor stands at 16, after the last of 16 characters. The ten visible positions that end
    // there begin at 7, which puts the cursor in column 1 + 16 - 7 = 10.
    EXPECT_EQ(term.slice(q.x, q.y, 12), "◄789ABCDEF  ") << "the cursor sits after the end";
    EXPECT_EQ(term.cursorShape(), CursorShape::underline);
    EXPECT_EQ(term.cursor(), at(line, 1 + line->curPos - line->firstPos, 0));
}

TEST_F(InputLineTest, MouseClickPlacesTheCursorDragSelectsDoubleClickSelectsAll) {
    dialog = new TDialog({0, 0, 40, 8}, "E");
    auto* line = new TInputLine({2, 2, 14, 3}, 20);
    line->setText("abcdef");
    dialog->insert(new TInputLine({2, 4, 14, 5}, 10));
    // Inserted second, the line does not start with the focus, so the click has to bring it.
    dialog->insert(line);
    const TPoint c = at(line, 3, 0);  // on 'c'
    std::pair<int, int> dragged, doubled;
    term.pushMouseDown(c);
    // Column 0 holds the scroll mark, so column 3 is position 2 and column 5 is position 4.
    term.pushMouseMove(at(line, 5, 0));
    term.pushMouseUp(at(line, 5, 0));
    term.pushCheck([&](const MemoryTerminal&) { dragged = {line->selStart, line->selEnd}; });
    // The delay of 1000 keeps this press from pairing with the drag's press as a double click.
    term.pushMouseDown(c, mbLeftButton, 1000);
    term.pushMouseUp(c, 10);
    term.pushMouseDown(c, mbLeftButton, 100);  // within the double-click time
    term.pushMouseUp(c, 10);
    term.pushCheck([&](const MemoryTerminal&) { doubled = {line->selStart, line->selEnd}; });
    run(dialog);
    EXPECT_EQ(dialog->current, line) << "a click focuses the line";
    EXPECT_EQ(dragged, std::make_pair(2, 4));
    EXPECT_EQ(doubled, std::make_pair(0, 6));
}

TEST_F(InputLineTest, HoldingTheButtonPastTheEdgeScrollsOnAutoRepeat) {
    dialog = new TDialog({0, 0, 40, 8}, "E");
    auto* line = new TInputLine({2, 2, 14, 3}, 40);
    line->setText("0123456789abcdefghijklmnop");
    dialog->insert(line);
    int firstAfter = -1, selStart = -1, selEnd = -1;
    key(kbHome);
    term.pushMouseDown(at(line, 1, 0));
    term.pushMouseMove(at(line, 20, 0));  // beyond the right edge
    for (int i = 0; i < 5; ++i) term.pushTimeout();
    term.pushMouseUp(at(line, 20, 0));
    term.pushCheck([&](const MemoryTerminal&) {
        firstAfter = line->firstPos;
        selStart = line->selStart;
        selEnd = line->selEnd;
    });
    run(dialog);
    // The move reaches position 19; each of the five repeats one further.
    EXPECT_EQ(selStart, 0);
    EXPECT_EQ(selEnd, 24);
    // Ten positions are visible, so a cursor at 24 needs 15 as the first one.
    EXPECT_EQ(firstAfter, 15);
}

}  // namespace
