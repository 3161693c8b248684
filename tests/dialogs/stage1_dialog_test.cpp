/*
 * Drives the first stage's dialog from typed keys to message boxes, stored record and screen text.
 * Keys are queued before app->runStages(0) is called; the run then consumes them, and the tests
 * read messages(), opened, the dialog's record and the terminal rows afterwards. When the queue
 * runs out, the terminal's fallback Esc closes what is still open, and fallbackCount() tells how
 * often that was needed. The numbers rest on one example: a feed of 1000 concentrated from 10 to
 * 40 percent gives 1000 * (1 - 10/40) = 750 of evaporated water.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dialogs/stage_dialogs.h"
#include "support/app_fixture.h"
#include "tui/input_line.h"

namespace {

const char* const kFpMessage = "Произошла ошибка в вычисляниях.\nПравильно задайте параметры.";

class Stage1Test : public AppFixture {
protected:
    // Call this after the run, because runStages fills slot 0; the cast is unchecked and relies on
    // that slot holding the stage 1 dialog.
    TStage1Dialog* dialog() { return static_cast<TStage1Dialog*>(app->stageDialogs[0]); }

    // Fills the five input fields of a fresh dialog (the focus starts on the
    // group) and presses Enter.
    void fill(std::string_view name, std::string_view group, std::string_view g,
              std::string_view x1, std::string_view x2) {
        type(group);
        key(kbTab);
        type(g);
        key(kbTab);
        type(x1);
        key(kbTab);
        type(x2);
        // Four steps back from X2 pass X1, G and the group and end on the name, so the focus is on
        // the name field when Enter arrives.
        for (int i = 0; i < 4; ++i) key(kbShiftTab);
        type(name);
        key(kbEnter);
    }
    std::string screenRow(int y) { return term.row(y); }
};

struct Stage1Case {
    const char* what;
    const char* name;
    const char* group;
    const char* g;
    const char* x1;
    const char* x2;
    std::vector<std::string> messages;
};

TEST_F(Stage1Test, InputChecksShowOneMessageInTheirOrder) {
    // An empty message list means that the calculation went through. The 150/160 case expects just
    // the message about 160, the value of the field inserted last.
    const Stage1Case cases[] = {
        {"worked example", "Иванов И.И.", "ХТ-31", "1000", "10", "40", {}},
        {"X2 equal to X1",
         "Иванов",
         "ХТ-31",
         "1000",
         "40",
         "40",
         {"Конечная концентрация должна быть больше чем начальная"}},
        {"X2 empty",
         "Иванов",
         "ХТ-31",
         "1000",
         "10",
         "",
         {"Конечная концентрация должна быть больше чем начальная"}},
        {"name of blanks",
         "   ",
         "ХТ-31",
         "1000",
         "10",
         "40",
         {"Не заданны : \n         Фамилия и инициалы"}},
        {"group empty", "Иванов", "", "1000", "10", "40", {"Не заданна группа"}},
        {"last inserted field asked first",
         "Иванов",
         "ХТ-31",
         "1000",
         "150",
         "160",
         {"Значение '160' выходит за рамки допустимого"}},
        {"G not a number",
         "Иванов",
         "ХТ-31",
         "12a",
         "10",
         "40",
         {"Не задано или не верно введено значение"}},
        {"G negative",
         "Иванов",
         "ХТ-31",
         "-5",
         "10",
         "40",
         {"Значение '-5' выходит за рамки допустимого"}},
        {"X1 zero divides 0 by 0", "Иванов", "ХТ-31", "1000", "0", "40", {kFpMessage}},
        {"G zero", "Иванов", "ХТ-31", "0", "10", "40", {kFpMessage}},
    };
    for (const Stage1Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once, so the first pass takes that app down; after the last
        // pass gtest's own TearDown matches the last SetUp. Clearing opened drops the windows of
        // the previous case.
        TearDown();
        opened.clear();
        SetUp();
        fill(c.name, c.group, c.g, c.x1, c.x2);
        app->runStages(0);
        EXPECT_EQ(messages(), c.messages);
    }
}

TEST_F(Stage1Test, WorkedExampleShowsResultsInTheDialog) {
    fill("Иванов И.И.", "ХТ-31", "1000", "10", "40");
    app->runStages(0);
    const Stage1Data& d = dialog()->data;
    EXPECT_EQ(d.evaporatedWater, 750);
    EXPECT_EQ(d.effectConc[2], 40);
    EXPECT_EQ(stage1Calculated, 1);
    // The dialog sits at (2, 1) on the desktop, which starts on row 1.
    EXPECT_NE(screenRow(16).find("750"), std::string::npos) << screenRow(16);
    // With 250 evaporated per effect the concentrations are 10000/750 = 13.3333, 10000/500 = 20
    // and 10000/250 = 40.
    const std::string concs = screenRow(19);
    EXPECT_NE(concs.find("13.3333"), std::string::npos) << concs;
    EXPECT_NE(concs.find(" 20 "), std::string::npos) << concs;
    EXPECT_NE(concs.find(" 40 "), std::string::npos) << concs;
}

TEST_F(Stage1Test, FailedCalculationKeepsItsValuesAndTheNextOneSucceeds) {
    fill("Иванов", "ХТ-31", "1000", "0", "40");
    key(kbEnter);  // close the message box
    // Back on the name field: move to X1 and correct it.
    key(kbTab);
    key(kbTab);
    key(kbTab);
    type("10");
    // This Enter calculates again with X1 = 10, so the single message counted below is the one
    // from the first try.
    key(kbEnter);
    app->runStages(0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], kFpMessage);
    EXPECT_EQ(dialog()->data.evaporatedWater, 750);
    EXPECT_NE(screenRow(16).find("750"), std::string::npos);
}

TEST_F(Stage1Test, FailedCalculationLeavesNonFiniteValuesInTheRecord) {
    fill("Иванов", "ХТ-31", "1000", "0", "40");
    app->runStages(0);
    // X1 = 0 gives 1000 * (1 - 0/40) = 1000, so no solution is left and the last concentration
    // becomes 0/0, a NaN that stays in the record.
    EXPECT_EQ(dialog()->data.evaporatedWater, 1000);
    EXPECT_TRUE(std::isnan(dialog()->data.effectConc[2]));
    EXPECT_EQ(screenRow(16).find("1000"), std::string::npos) << "results must not be shown";
}

TEST_F(Stage1Test, ContinueIsRefusedBeforeACalculation) {
    // Focus: group -> Tab x4 -> "Задано" -> Tab -> "Продолж".
    for (int i = 0; i < 5; ++i) key(kbTab);
    key(kbEnter);
    app->runStages(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"Расчет не был произведен"});
    EXPECT_EQ(stageContinue, 0);
}

TEST_F(Stage1Test, ContinueAfterACalculationClosesTheDialog) {
    fill("Иванов", "ХТ-31", "1000", "10", "40");
    // The focus is on the name field; "Продолж" lies five Tabs on.
    for (int i = 0; i < 6; ++i) key(kbTab);
    key(kbSpace, ' ');
    app->runStages(0);
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].title, "Расчет 2") << "the chain went on to stage 2";
    EXPECT_EQ(term.fallbackCount(), 1) << "only stage 2 needed the closing Esc";
    EXPECT_EQ(stageContinue, 0);
}

TEST_F(Stage1Test, LeadingBlanksAreTrimmedAndCyrillicKept) {
    fill("   Ёлкин А.Б.", "\tХТ-31", "1000", "10", "40");
    app->runStages(0);
    EXPECT_EQ(cp866::toUtf8(dialog()->data.fullName), "Ёлкин А.Б.");
    EXPECT_EQ(cp866::toUtf8(dialog()->data.group), "ХТ-31");
    auto* nameField = static_cast<TInputLine*>(dialog()->subViews()[0]);
    // The trimmed text is written back to the field as well, not just to the record.
    EXPECT_EQ(cp866::toUtf8(nameField->data), "Ёлкин А.Б.");
}

TEST_F(Stage1Test, NameOf99CyrillicLettersFits) {
    std::string name;
    // One letter more than fits is typed. Ж takes one byte in code page 866, so 99 letters give a
    // strlen of 99, and the last byte 0x86 is a Ж.
    for (int i = 0; i < 100; ++i) name += "Ж";
    fill(name, "ХТ-31", "1000", "10", "40");
    app->runStages(0);
    EXPECT_EQ(std::strlen(dialog()->data.fullName), 99u);
    EXPECT_EQ(static_cast<unsigned char>(dialog()->data.fullName[98]), 0x86);
}

TEST_F(Stage1Test, RunningTheStageAgainShowsTheSameDialogWithItsTexts) {
    type("ХТ-31");
    app->runStages(0);
    TStageDialog* first = app->stageDialogs[0];
    app->runStages(0);
    EXPECT_EQ(app->stageDialogs[0], first);
    auto* group = static_cast<TInputLine*>(first->subViews()[2]);
    EXPECT_EQ(cp866::toUtf8(group->data), "ХТ-31");
    EXPECT_EQ(first->current, group) << "the focus stays where it was";
    EXPECT_NE(term.text().find("ХТ-31"), std::string::npos);
}

TEST_F(Stage1Test, RecordIsTheControlsDataInInsertionOrder) {
    app->runStages(0);
    TStage1Dialog* d = dialog();
    EXPECT_EQ(d->dataSize(), sizeof(Stage1Data));
    // 110 is not a multiple of 8, so the first number follows the texts without alignment padding,
    // as the raw transfer from the controls needs.
    EXPECT_EQ(offsetof(Stage1Data, feedRate), 110u);
    EXPECT_EQ(d->current, d->subViews()[2]) << "the dialog opens on the group field";
}

}  // namespace
