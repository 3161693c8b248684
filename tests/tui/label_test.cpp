/*
 * Tests that a label passes the focus to its linked field, by a click or by Alt with its marked
 * letter, and is highlighted while that field has the focus.
 */
#include "tui/label.h"

#include <gtest/gtest.h>

#include "program_fixture.h"
#include "tui/input_line.h"

namespace {

TEST_F(ProgramFixture, LabelClickAndHotKeyFocusTheLinkAndTheLabelLightsWithIt) {
    auto* d = new TDialog({0, 0, 40, 8}, "L");
    auto* a = new TInputLine({12, 2, 30, 3}, 10);
    auto* b = new TInputLine({12, 4, 30, 5}, 10);
    auto* la = new TLabel({1, 2, 10, 3}, "~N~ame", a);
    auto* lb = new TLabel({1, 4, 10, 5}, "Group", b);
    d->insert(a);
    d->insert(la);
    d->insert(b);
    d->insert(lb);
    // Field a has the focus after insertion, so the click must move it to b.
    term.click(at(lb, 2, 0));
    run(d);
    EXPECT_EQ(d->current, b);
    EXPECT_EQ(term.cell(at(lb, 1, 0).x, at(lb, 1, 0).y).attr, 0x7F) << "highlighted";
    EXPECT_EQ(term.cell(at(la, 2, 0).x, at(la, 2, 0).y).attr, 0x70);
    EXPECT_EQ(term.cell(at(la, 1, 0).x, at(la, 1, 0).y).attr, 0x7E) << "the hot letter";
    term.pushKey(kbAltN);
    run(d);
    EXPECT_EQ(d->current, a);
    TObject::destroy(d);
}

}  // namespace
