#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/stage_dialogs.h"
#include "support/app_fixture.h"
#include "support/worked_chain.h"
#include "tui/input_line.h"

namespace {

class ChainTest : public AppFixture {
protected:
    template <class Dialog>
    Dialog& stage(int n) {
        TStageDialog*& d = app->stageDialogs[static_cast<std::size_t>(n - 1)];
        if (!d) d = createStageDialog(n - 1, app->stageDialogs);
        return *static_cast<Dialog*>(d);
    }
};

TEST_F(ChainTest, ContinuingFromStage4OpensStage5WithFreshResultsAndCancelEndsTheChain) {
    // Stages 1 to 3 have run: their records hold the snapshot values of the
    // stage 4 worked example.
    stage<TStage1Dialog>(1);
    auto& s2 = stage<StageDialogOf<Stage2>>(2);
    s2.input.heatingSteamTemp = 150;
    s2.input.condenserVaporTemp = 50;
    s2.result.hydraulicLossSum = 3;
    const double vapour[3] = {130, 105, 51}, depression[3] = {2, 3, 6};
    auto& s3 = stage<StageDialogOf<Stage3>>(3);
    for (int k = 0; k < 3; ++k) {
        s2.result.secondaryVaporTemp[k] = vapour[k];
        s3.result.tempDepression[k] = depression[k];
    }
    s3.result.tempDepressionSum = 11;

    key(kbAlt4);
    fillAndGive({"132", "108", "57", "1000", "900", "800", "2000", "1500", "1000"});
    term.pushCheck([](const MemoryTerminal& t) {
        EXPECT_NE(t.text().find("19.7368"), std::string::npos);
        EXPECT_NE(t.text().find("125.263"), std::string::npos);
    });
    key(kbEnter);  // "Продолжение"
    term.pushCheck([this](const MemoryTerminal&) {
        auto& s5 = *static_cast<StageDialogOf<Stage5>*>(app->stageDialogs[4]);
        auto& s4 = *static_cast<StageDialogOf<Stage4>*>(app->stageDialogs[3]);
        EXPECT_EQ(std::memcmp(&s5.stage4Result, &s4.result, sizeof s4.result), 0);
        EXPECT_EQ(std::memcmp(&s5.stage4Input, &s4.input, sizeof s4.input), 0);
        EXPECT_EQ(s5.stage2Input.heatingSteamTemp, 150);
        EXPECT_EQ(s4.result.usefulTempDiffSum, 75);
    });
    term.click({51, 10});  // "Отказ" of stage 5
    key(kbAltX);
    app->run();
    EXPECT_EQ(titles(), (std::vector<std::string>{"Расчет 4", "Расчет 4/Результаты", "Расчет 5"}));
    EXPECT_EQ(app->stageDialogs[5], nullptr) << "the chain stopped at stage 5";
    EXPECT_EQ(term.fallbackCount(), 0);
    EXPECT_EQ(stageContinue, 0);
}

TEST_F(ChainTest, EscInAResultsDialogClosesBothAndEndsTheChain) {
    fillAndGive({"150", "50", "1", "1", "1", "2", "3", "5"});
    key(kbEsc);
    app->runStages(1);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Расчет 2", "Расчет 2/Результаты"}));
    EXPECT_EQ(term.fallbackCount(), 0) << "one Esc closed both dialogs";
    EXPECT_EQ(app->stageDialogs[2], nullptr);
    EXPECT_EQ(static_cast<StageDialogOf<Stage2>*>(app->stageDialogs[1])->result.steamTemp[2], 85)
        << "the results stay in the record";
}

TEST_F(ChainTest, ContinueInStage7EndsTheChain) {
    stage<StageDialogOf<Stage3>>(3).input.tubeLength = 4;
    auto& s4 = stage<StageDialogOf<Stage4>>(4);
    const double coeff[3] = {1500, 1000, 600}, load[3] = {1000000, 900000, 800000};
    auto& s5 = stage<StageDialogOf<Stage5>>(5);
    for (int k = 0; k < 3; ++k) {
        s4.input.heatTransferCoeff[k] = coeff[k];
        s5.result.heatLoad[k] = load[k];
    }
    s4.result.usefulTempDiffSum = 50;
    stage<StageDialogOf<Stage6>>(6).input.wallThickness = 0.002;

    key(kbShiftTab);  // from "Задано" to the diameter
    type("0.038");
    key(kbEnter);
    key(kbEnter);  // "Продолжение "
    app->runStages(6);
    EXPECT_EQ(titles().size(), 2u);
    EXPECT_EQ(term.fallbackCount(), 0);
    EXPECT_NEAR(static_cast<StageDialogOf<Stage7>*>(app->stageDialogs[6])->result.tubeCount,
                135.818659, 1e-6);
    EXPECT_EQ(stageContinue, 0);
}

TEST_F(ChainTest, AStageChosenTwiceShowsTheSameDialogWithItsTexts) {
    type("2260");
    app->runStages(2);
    TStageDialog* first = app->stageDialogs[2];
    app->runStages(2);
    EXPECT_EQ(app->stageDialogs[2], first);
    auto* field = static_cast<TInputLine*>(first->subViews()[2]);
    EXPECT_EQ(field->data, "2260");
    EXPECT_EQ(app->stageDialogs[0], nullptr) << "earlier stages are not created";
    EXPECT_EQ(app->stageDialogs[1], nullptr);
}

TEST_F(ChainTest, ExtremeInputsInEveryFieldNeverCrashOrHang) {
    // Each stage, run on whatever the stages before it left (infinities and
    // NaNs of failed calculations included), with one value in all fields.
    const int fieldCounts[] = {8, 13, 9, 18, 19, 1};
    for (const char* value : {"1e50", "-1e50", "0", "1e-300", "1e308"}) {
        SCOPED_TRACE(value);
        TearDown();
        SetUp();  // fresh dialogs: the focus starts on their second field
        for (int n = 2; n <= 7; ++n) {
            if (n == 7) {
                key(kbShiftTab);
                type(value);
                key(kbEnter);
            } else {
                key(kbShiftTab);
                for (int i = 0; i < fieldCounts[n - 2]; ++i) {
                    type(value);
                    key(kbTab);
                }
                key(kbEnter);
            }
            opened.clear();
            app->runStages(n - 1);
            EXPECT_LE(messages().size(), 1u) << "stage " << n;
            ASSERT_TRUE(term.queueEmpty()) << "stage " << n;
        }
    }
    clearFpFlags();
}

TEST_F(ChainTest, TheWholeChainRunsFromStage1ToStage7) {
    pushWorkedChain(term);
    app->runStages(0);
    EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0]);
    EXPECT_EQ(titles().size(), 13u);
    EXPECT_EQ(term.fallbackCount(), 0);
    const auto& s7 = *static_cast<StageDialogOf<Stage7>*>(app->stageDialogs[6]);
    EXPECT_GT(s7.result.tubeCount, 0);
}

}  // namespace
