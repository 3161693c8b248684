#include <gtest/gtest.h>

#include "support/app_fixture.h"
#include "tui/input_line.h"

namespace {

class AppTest : public AppFixture {
protected:
    // Runs the whole program until Alt-X, which ends the script.
    void runToExit() {
        key(kbAltX);
        app->run();
    }
    void check(std::function<void(const MemoryTerminal&)> f) { term.pushCheck(std::move(f)); }
};

TEST_F(AppTest, StartScreenShowsMenuBarDesktopAndStatusLine) {
    check([](const MemoryTerminal& t) {
        EXPECT_TRUE(t.row(0).starts_with("  Расчеты ")) << t.row(0);
        EXPECT_EQ(t.row(24), " Ctrl-F5 - Move  F10 - Menu  Alt-X Exit " + std::string(40, ' '));
        EXPECT_EQ(t.row(1), [] {
            std::string r;
            for (int i = 0; i < 80; ++i) r += "░";
            return r;
        }());
        EXPECT_EQ(t.cell(5, 10).attr, 0x71) << "blue on grey desktop";
        EXPECT_EQ(t.cell(3, 0).attr, 0x70) << "black on grey menu bar";
        EXPECT_EQ(t.cell(1, 24).attr, 0x74) << "red key text";
        EXPECT_EQ(t.cursorShape(), CursorShape::hidden);
    });
    runToExit();
    EXPECT_EQ(term.fallbackCount(), 0);
}

TEST_F(AppTest, F10OpensTheMenuWithItsItemsKeyTextsAndSeparators) {
    key(kbF10);
    check([](const MemoryTerminal& t) {
        EXPECT_EQ(t.cell(2, 0).attr, 0x20) << "the open title is highlighted";
        const char* const rows[] = {
            "┌──────────────────┐", "│ Расчет 1   Alt-1 │", "│ Расчет 2   Alt-2 │",
            "│ Расчет 3   Alt-3 │", "│ Расчет 4   Alt-4 │", "├──────────────────┤",
            "│ Расчет 5   Alt-5 │", "│ Расчет 6   Alt-6 │", "│ Расчет 7   Alt-7 │",
            "├──────────────────┤", "│ Печать     Alt-P │", "│ Exit       Alt-X │",
            "└──────────────────┘"};
        for (int i = 0; i < 13; ++i)
            EXPECT_TRUE(t.row(1 + i).starts_with(std::string("░") + rows[i])) << t.row(1 + i);
        EXPECT_EQ(t.cell(3, 2).attr, 0x20) << "the first item is selected";
    });
    key(kbDown);
    key(kbDown);
    key(kbDown);
    key(kbDown);  // skips the separator
    key(kbEnter);
    key(kbEsc);
    runToExit();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].title, "Расчет 5");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(app->stageDialogs[static_cast<std::size_t>(i)] != nullptr, i == 4)
            << "only stage 5 was created, entry " << i;
}

TEST_F(AppTest, MenuItemsKeysAndClicksStartTheStage) {
    struct Case {
        const char* what;
        std::function<void(MemoryTerminal&)> script;
    } const cases[] = {
        {"Alt-1", [](MemoryTerminal& t) { t.pushKey(kbAlt1); }},
        {"Alt-R and Enter",
         [](MemoryTerminal& t) {
             t.pushKey(kbAltR);
             t.pushKey(kbEnter);
         }},
        {"F10 and the hot digit",
         [](MemoryTerminal& t) {
             t.pushKey(kbF10);
             t.pushKey(0, '1');
         }},
        {"click title, click item",
         [](MemoryTerminal& t) {
             t.click({3, 0});
             t.click({5, 2});
         }},
        {"press on title, release on item",
         [](MemoryTerminal& t) {
             t.pushMouseDown({3, 0});
             t.pushMouseMove({5, 2});
             t.pushMouseUp({5, 2});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        opened.clear();
        SetUp();
        c.script(term);
        key(kbEsc);
        runToExit();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].title, "Расчет 1");
        EXPECT_EQ(term.fallbackCount(), 0);
    }
}

TEST_F(AppTest, MenuClosesWithEscAndAClickElsewhere) {
    key(kbF10);
    key(kbEsc);
    term.click({3, 0});
    term.click({40, 20});
    check([](const MemoryTerminal& t) { EXPECT_TRUE(t.row(2).starts_with("░░░")); });
    runToExit();
    EXPECT_TRUE(opened.empty());
}

TEST_F(AppTest, WhileADialogRunsTheMenuAndItsShortcutsRest) {
    key(kbAlt1);
    key(kbAlt2);
    key(kbAltX);  // turned into cmQuit, which the dialog ignores
    key(kbF10);
    term.click({3, 0});
    check([](const MemoryTerminal& t) { EXPECT_NE(t.text().find("Расчет 1"), std::string::npos); });
    key(kbEsc);
    runToExit();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(term.fallbackCount(), 0);
}

TEST_F(AppTest, StatusLineItemsAreClickable) {
    term.click({33, 24});  // "Alt-X Exit"
    app->run();
    EXPECT_EQ(term.fallbackCount(), 0);
}

TEST_F(AppTest, CtrlF5MovesTheDialogEnterKeepsEscPutsBack) {
    key(kbAlt1);
    key(kbCtrlF5);
    key(kbDown);
    key(kbRight);
    key(kbEnter);
    check([](const MemoryTerminal& t) { EXPECT_TRUE(t.row(3).starts_with("░░░╔")) << t.row(3); });
    key(kbCtrlF5);
    key(kbRight);
    key(kbEsc);
    check([](const MemoryTerminal& t) { EXPECT_TRUE(t.row(3).starts_with("░░░╔")) << t.row(3); });
    // Dragging the title bar moves it too.
    term.pushMouseDown({20, 3});
    term.pushMouseMove({18, 2});
    term.pushMouseUp({18, 2});
    check([](const MemoryTerminal& t) { EXPECT_TRUE(t.row(2).starts_with("░╔")) << t.row(2); });
    key(kbEsc);
    runToExit();
    EXPECT_EQ(app->stageDialogs[0]->origin, (TPoint{1, 1}));
}

TEST_F(AppTest, ResizeLaysTheScreenOutAgainInsideADialogWithNothingLost) {
    key(kbAlt1);
    type("ХТ-31");
    term.pushResize({100, 30});
    check([](const MemoryTerminal& t) {
        EXPECT_TRUE(t.row(29).starts_with(" Ctrl-F5 - Move "));
        EXPECT_NE(t.row(4).find("Группа  ХТ-31"), std::string::npos) << t.row(4);
    });
    term.pushResize({30, 8});
    check([](const MemoryTerminal& t) {
        EXPECT_EQ(t.rows().size(), 8u);
        EXPECT_TRUE(t.row(7).starts_with(" Ctrl-F5 - Move "));
    });
    type("1");
    key(kbEnter);
    key(kbEnter);
    key(kbEsc);
    term.pushResize({80, 25});
    runToExit();
    auto* group = static_cast<TInputLine*>(app->stageDialogs[0]->subViews()[2]);
    EXPECT_EQ(cp866::toUtf8(group->data), "ХТ-311");
}

TEST_F(AppTest, TinyTerminalClipsAndNeverCrashes) {
    for (TPoint size : {TPoint{1, 1}, TPoint{10, 3}, TPoint{0, 0}}) {
        term.pushResize(size);
        key(kbAlt1);
        type("Иванов");
        key(kbEnter);
        key(kbEnter);
        key(kbEsc);
    }
    runToExit();
    EXPECT_EQ(opened.front().title, "Расчет 1");
}

}  // namespace
