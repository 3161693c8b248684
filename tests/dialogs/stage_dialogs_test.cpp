/*
 * Checks stages 2 to 7 of the calculation chain through their dialogs: record sizes and first
 * focus, worked examples, failed calculations and the buttons that leave a stage. An example first
 * writes the records of earlier stages into app->stageDialogs, queues the typed inputs, a screen
 * check and an Esc, and then calls runStages, which works through that queue. Records are compared
 * after the run, because the dialogs stay in their slots. The failure cases reuse the examples
 * with one value spoiled, so a changed example number affects them too.
 */
#include "dialogs/stage_dialogs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/dialog_builder.h"
#include "dialogs/range_input_line.h"
#include "support/app_fixture.h"
#include "tui/button.h"

namespace {

const char* const kFpMessage = "Произошла ошибка в вычисляниях.\nПравильно задайте параметры.";
const char* const kRangeMessage =
    "Значения темературы греющего пара выходит за интервал '95 - 185'";

// Null and views of another type both come back as the marker text, since dynamic_cast yields null
// for them; a wrong focus then shows up as a text mismatch instead of a crash.
std::string buttonTitle(const TView* v) {
    const auto* b = dynamic_cast<const TButton*>(v);
    return b ? cp866::toUtf8(b->title) : "(not a button)";
}

std::string inputTitle(int stage) { return "Расчет " + std::to_string(stage); }

// The stage's dialog, created as the chain would create it.
template <class Dialog>
Dialog& at(StageDialogs& d, int stage) {
    // The reference writes a new dialog into the slot itself, so a later call finds the same
    // dialog with its records. The cast is unchecked: Dialog must be the type that
    // createStageDialog makes for this stage.
    TStageDialog*& p = d[static_cast<std::size_t>(stage - 1)];
    if (!p) p = createStageDialog(stage - 1, d);
    return *static_cast<Dialog*>(p);
}

// ---------------------------------------------------------------------------
// Records and initial focus.

struct Shape {
    int stage;
    std::size_t inputSize;
    const DialogLayout* results;
    // Bytes the results controls transfer, which can be less than the whole record.
    std::size_t shownSize;
    const char* continueTitle;
};

const Shape kShapes[] = {
    // Stage 2 shows all but the last value of its result record.
    {2, sizeof(Stage2Input), &Stage2::resultsLayout, offsetof(Stage2Result, hydraulicLossSum),
     "Продолжение"},
    {3, sizeof(Stage3Input), &Stage3::resultsLayout, sizeof(Stage3Result), "Продолжение"},
    {4, sizeof(Stage4Input), &Stage4::resultsLayout, sizeof(Stage4Result), "Продолжение"},
    {5, sizeof(Stage5Input), &Stage5::resultsLayout, sizeof(Stage5Result), "Продолжение"},
    {6, sizeof(Stage6Input), &Stage6::resultsLayout, sizeof(Stage6Result), "Продолжение"},
    {7, sizeof(Stage7Input), &Stage7::resultsLayout, sizeof(Stage7Result), "Продолжение "},
};

class StageDialogsTest : public AppFixture {};

TEST_F(StageDialogsTest, RecordsMatchTheControlsAndTheFocusStartsAsLaidOut) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE("stage " + std::to_string(s.stage));
        TStageDialog*& d = app->stageDialogs[static_cast<std::size_t>(s.stage - 1)];
        // The input dialog is stored in the app's slot and left there, unlike the results dialog,
        // which this test builds and destroys itself.
        d = createStageDialog(s.stage - 1, app->stageDialogs);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->dataSize(), s.inputSize);
        // Stage 7 has a single input and opens on its button, so it is the exception here.
        if (s.stage < 7) {
            EXPECT_EQ(d->current, d->subViews()[2]) << "the second field";
            EXPECT_NE(dynamic_cast<TRangeInputLine*>(d->current), nullptr);
        } else {
            EXPECT_EQ(buttonTitle(d->current), "Задано");
        }
        TDialog* results = buildDialog(*s.results);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->dataSize(), s.shownSize);
        EXPECT_EQ(buttonTitle(results->current), s.continueTitle);
        TObject::destroy(results);
    }
}

// ---------------------------------------------------------------------------
// Worked examples through the dialogs.

// A results field: its origin in its dialog and the text it shows.
struct Shown {
    int x, y;
    const char* text;
};

struct Example {
    int stage;
    // Runs before the stage and has to fill what its calculation reads from earlier records;
    // captureless lambdas convert to this plain function pointer.
    void (*setSnapshots)(StageDialogs&);  // the earlier stages' records
    // Typed by fillAndGive; Failure::field is an index into this list.
    std::vector<const char*> inputs;
    const char* resultsTitle;
    TPoint resultsOrigin;  // on the screen; the desktop starts on row 1
    std::vector<Shown> shown;
    void (*checkRecords)(StageDialogs&);
};

// gtest finds PrintTo through the parameter's namespace; without it, a failure would print the
// struct's raw bytes.
void PrintTo(const Example& e, std::ostream* os) { *os << "stage " << e.stage; }

const std::vector<Example> kExamples = {
    {2,
     [](StageDialogs&) {},
     {"150", "50", "1", "1", "1", "2", "3", "5"},
     "Расчет 2/Результаты",
     {11, 2},
     {{12, 4, "150"},
      {12, 5, "118"},
      {12, 6, "85"},
      {38, 4, "119"},
      {38, 5, "86"},
      {38, 6, "51"},
      {12, 10, "121"},
      {12, 11, "89"},
      {12, 12, "56"},
      {38, 10, "29"},
      {38, 11, "29"},
      {38, 12, "29"}},
     [](StageDialogs& d) {
         // The useful differences share 150 - 50 - 3 (losses) - 10 (depressions) = 87 equally, 29
         // per effect. Effect 1 then boils at 150 - 29 = 121, its vapour has 121 - 2 = 119, and
         // the next steam has 119 - 1 = 118. The last vapour, 51, less its loss of 1 is the
         // condenser's 50.
         auto& s = at<StageDialogOf<Stage2>>(d, 2);
         EXPECT_EQ(s.input.normalDepression[2], 5);
         EXPECT_EQ(s.result.hydraulicLossSum, 3);
         EXPECT_EQ(s.result.steamTemp[2], 85);
         EXPECT_EQ(s.result.secondaryVaporTemp[2], 51);
     }},
    {3,
     [](StageDialogs& d) {
         auto& s2 = at<StageDialogOf<Stage2>>(d, 2);
         const double depression[3] = {1, 2, 0};
         for (int k = 0; k < 3; ++k) {
             s2.input.normalDepression[k] = depression[k];
             s2.result.secondaryVaporTemp[k] = 100;
         }
     },
     {"2260", "2260", "2260", "1", "2", "0.5", "1000", "1000", "1000", "1200", "1200", "1000", "4"},
     "Расчет 3/Результаты",
     {12, 2},
     {{12, 5, "2.16"},
      {12, 6, "2.16"},
      {12, 7, "1.04"},
      {38, 5, "1.1296"},
      {38, 6, "2.1296"},
      {38, 7, "0.552"},
      {12, 11, "0.997296"},
      {12, 12, "1.99459"},
      {12, 13, "0"},
      {38, 15, "2.99189"}},
     [](StageDialogs& d) {
         auto& s = at<StageDialogOf<Stage3>>(d, 3);
         EXPECT_EQ(s.input.tubeLength, 4);
         // Effect 1 gives 1 * 0.0162 * 373 * 373 / 2260 = 0.997296, where 373 is the vapour's 100
         // + 273.
         EXPECT_NEAR(s.result.tempDepression[0], 0.997296, 1e-6);
         // The height is (0.26 + 0.0014 * (1200 - 1000)) * 4 = 2.16; effect 3, with both densities
         // at 1000, gets 0.26 * 4 = 1.04.
         EXPECT_NEAR(s.result.optimalFillHeight[0], 2.16, 1e-12);
         // 1 + 0.5 * 2.16 * 1200 / 10000 = 1.1296: the vapour pressure plus half the height of the
         // solution column.
         EXPECT_NEAR(s.result.midTubePressure[0], 1.1296, 1e-12);
         // Follows from the zero normal depression set for effect 3, so the sum is 0.997296 +
         // 1.994592 = 2.99189.
         EXPECT_EQ(s.result.tempDepression[2], 0);
     }},
    {4,
     [](StageDialogs& d) {
         auto& s2 = at<StageDialogOf<Stage2>>(d, 2);
         auto& s3 = at<StageDialogOf<Stage3>>(d, 3);
         s2.input.heatingSteamTemp = 150;
         s2.input.condenserVaporTemp = 50;
         s2.result.hydraulicLossSum = 3;
         const double vapour[3] = {130, 105, 51}, depression[3] = {2, 3, 6};
         for (int k = 0; k < 3; ++k) {
             s2.result.secondaryVaporTemp[k] = vapour[k];
             s3.result.tempDepression[k] = depression[k];
         }
         s3.result.tempDepressionSum = 11;
     },
     {"132", "108", "57", "1000", "900", "800", "2000", "1500", "1000"},
     "Расчет 4/Результаты",
     {1, 2},
     {{12, 4, "150"},
      {12, 5, "125.263"},
      {12, 6, "94.5789"},
      {37, 4, "130.263"},
      {37, 5, "101.579"},
      {37, 6, "63"},
      {62, 4, "126.263"},
      {62, 5, "95.5789"},
      {62, 6, "51"},
      {12, 10, "128.263"},
      {12, 11, "98.5789"},
      {12, 12, "57"},
      {37, 10, "2"},
      {37, 11, "3"},
      {37, 12, "6"},
      {62, 10, "19.7368"},
      {62, 11, "23.6842"},
      {62, 12, "31.5789"},
      {49, 14, "75"}},
     [](StageDialogs& d) {
         auto& s = at<StageDialogOf<Stage4>>(d, 4);
         EXPECT_EQ(s.input.heatTransferCoeff[2], 1000);
         // The typed water temperature 57 less stage 2's vapour 51; the other two are 132 - 130 =
         // 2 and 108 - 105 = 3.
         EXPECT_EQ(s.result.hydrostaticDepression[2], 6);
         // The total is 150 - 50 - 3 - 11 - 11 = 75, after the hydraulic losses, stage 3's
         // depressions and the hydrostatic ones come off. It is split by heat load over
         // coefficient, 0.5 : 0.6 : 0.8, so effect 1 gets 75 * 0.5 / 1.9, the same as 75 / 3.8.
         EXPECT_NEAR(s.result.usefulTempDiff[0], 75 / 3.8, 1e-12);
         EXPECT_NEAR(s.result.usefulTempDiffSum, 75, 1e-12);
         EXPECT_EQ(s.result.secondaryVaporTemp[2], 51) << "taken over from stage 2";
     }},
    {5,
     [](StageDialogs& d) {
         Stage1Data& s1 = at<TStage1Dialog>(d, 1).data;
         s1.feedRate = 10000;
         s1.initialConc = 10;
         s1.evaporatedWater = 7500;
         s1.effectConc[0] = 13.3333;
         s1.effectConc[1] = 20;
         s1.effectConc[2] = 40;
         auto& s4 = at<StageDialogOf<Stage4>>(d, 4);
         const double t[3] = {140, 115, 70};
         for (int k = 0; k < 3; ++k) s4.result.surfaceBoilingTemp[k] = t[k];
     },
     {"2740", "2720", "2700", "640", "560", "490", "0", "0", "0", "0", "2730", "2710", "2630",
      "3.8", "3.6", "3.2", "3.9", "1.03"},
     "Результаты расчета 5",
     {0, 1},
     {{25, 5, "2278.1"},
      {25, 6, "2544.17"},
      {25, 7, "2677.73"},
      {25, 12, "1392.58"},
      {25, 13, "1366.86"},
      {25, 14, "1561.84"},
      {25, 16, "2387.28"},
      {59, 5, "12.9502"},
      {59, 6, "19.3135"},
      {59, 7, "40"}},
     [](StageDialogs& d) {
         auto& s = at<StageDialogOf<Stage5>>(d, 5);
         EXPECT_EQ(s.input.heatLossFactor, 1.03);
         // 1392.58 kW * 3600 / (2740 - 640) = 2387.28, the load of effect 1 over the enthalpy drop
         // of its steam.
         EXPECT_NEAR(s.result.heatingSteamFlow, 2387.28, 0.005);
         EXPECT_NEAR(s.result.effectEvaporation[0] + s.result.effectEvaporation[1] +
                         s.result.effectEvaporation[2],
                     7500, 1e-9);
         // 10000 * 10 / (10000 - 7500) = 40, so the mass balance leads back to stage 1's final
         // concentration.
         EXPECT_NEAR(s.result.effectConc[2], 40, 1e-9);
     }},
    {6,
     [](StageDialogs& d) {
         auto& s3 = at<StageDialogOf<Stage3>>(d, 3);
         auto& s4 = at<StageDialogOf<Stage4>>(d, 4);
         auto& s5 = at<StageDialogOf<Stage5>>(d, 5);
         s3.input.tubeLength = 4;
         for (int k = 0; k < 3; ++k) {
             s3.input.solutionDensity[k] = 1200;
             s4.result.steamTemp[k] = 130;
             s4.result.usefulTempDiff[k] = 20;
             s5.input.solutionHeatCapacity[k] = 3.8;
         }
     },
     {"1.5", "1.5", "1.5", "2200000", "2200000", "2200000", "0.001", "0.001", "0.001", "0.6", "0.6",
      "0.6", "0.07", "0.07", "0.07", "0.0005", "0.002", "2", "25"},
     "Расчет 6/Результаты",
     {0, 1},
     {{29, 4, "27634.1"},
      {43, 4, "27262.9"},
      {29, 5, "27634.1"},
      {43, 5, "27262.9"},
      {29, 6, "27634.1"},
      {43, 6, "27262.9"},
      {29, 10, "7676.15"},
      {43, 10, "3744.52"},
      {29, 11, "7676.15"},
      {43, 11, "3744.52"},
      {29, 12, "7676.15"},
      {43, 12, "3744.52"},
      {29, 16, "1374.89"},
      {29, 17, "1374.89"},
      {29, 18, "1374.89"}},
     [](StageDialogs& d) {
         auto& s = at<StageDialogOf<Stage6>>(d, 6);
         EXPECT_EQ(s.input.wallConductivity, 25);
         EXPECT_EQ(s.input.scaleThickness, 0.0005);
         EXPECT_NEAR(s.result.filmCoeff[2][0], 7676.15, 0.005);
         // The steam-side flux is 27634.1 and this solution-side one 27262.9; the calculation
         // accepts that gap instead of making both equal.
         EXPECT_NEAR(s.result.heatFlux[2][1], 27262.9, 0.05);
         // Resistances in series: 1/7676.15 + 0.0005/2 + 0.002/25 + 1/3744.52 = 0.00072733, whose
         // inverse is 1374.89.
         EXPECT_NEAR(s.result.heatTransferCoeff[2], 1374.89, 0.005);
     }},
    {7,
     [](StageDialogs& d) {
         at<StageDialogOf<Stage3>>(d, 3).input.tubeLength = 4;
         auto& s4 = at<StageDialogOf<Stage4>>(d, 4);
         auto& s5 = at<StageDialogOf<Stage5>>(d, 5);
         const double coeff[3] = {1500, 1000, 600}, load[3] = {1000000, 900000, 800000};
         for (int k = 0; k < 3; ++k) {
             s4.input.heatTransferCoeff[k] = coeff[k];
             s5.result.heatLoad[k] = load[k];
         }
         s4.result.usefulTempDiffSum = 50;
         at<StageDialogOf<Stage6>>(d, 6).input.wallThickness = 0.002;
     },
     {"0.038"},
     "Расчет 7",
     {0, 1},
     {{24, 4, "11.4943"},
      {24, 5, "15.5172"},
      {24, 6, "22.9885"},
      {24, 10, "58"},
      {24, 11, "58"},
      {24, 12, "58"},
      {55, 14, "50"},
      {55, 16, "135.819"}},
     [](StageDialogs& d) {
         auto& s = at<StageDialogOf<Stage7>>(d, 7);
         EXPECT_EQ(s.input.tubeOuterDiameter, 0.038);
         // The inner diameter is 0.038 - 2 * 0.002 = 0.034, and 58 / (3.14 * 0.034 * 4) =
         // 135.8187. With a more exact pi the count would be about 135.75 and this check would
         // fail.
         EXPECT_NEAR(s.result.tubeCount, 135.818659, 1e-6) << "kept with its fraction";
         // Load over coefficient is 666.667, 900 and 1333.33, together 2900; effect 3 gets 50 *
         // 1333.33 / 2900 = 22.9885, and the surfaces all become 2900 / 50 = 58.
         EXPECT_NEAR(s.result.usefulTempDiff[2], 22.988506, 1e-6);
         EXPECT_NEAR(s.result.heatTransferSurface[1], 58, 1e-9);
         EXPECT_NEAR(s.result.usefulTempDiffSum, 50, 1e-12);
     }},
};

// The table starts at stage 2 and runs without gaps, so the index is stage - 2; reordering
// kExamples breaks this lookup.
const Example& exampleOf(int stage) { return kExamples[static_cast<std::size_t>(stage - 2)]; }

std::string fieldText(const MemoryTerminal& t, TPoint origin, const Shown& s) {
    // A field shows its text one cell in from its left edge, and 10 cells are read.
    std::string text = t.slice(origin.x + s.x + 1, origin.y + s.y, 10);
    // For a blank field find_last_not_of gives npos, npos + 1 is 0, and the whole string is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Checks, while the results dialog is open, that every field shows its text.
void pushExpectShown(MemoryTerminal& term, const Example& e) {
    // The check waits in the queue among the keys and runs when its turn comes. It holds e by
    // reference, so e must live until then.
    term.pushCheck([&e](const MemoryTerminal& t) {
        for (const Shown& s : e.shown)
            EXPECT_EQ(fieldText(t, e.resultsOrigin, s), s.text)
                << "field at " << s.x << "," << s.y << " of " << e.resultsTitle;
    });
}

class StageExampleTest : public StageDialogsTest, public ::testing::WithParamInterface<Example> {};

TEST_P(StageExampleTest, TypedInputsShowTheWorkedExampleInTheResultsDialog) {
    const Example& e = GetParam();
    e.setSnapshots(app->stageDialogs);
    fillAndGive(e.inputs);
    pushExpectShown(term, e);
    // This Esc is queued after the check, so the fields are read while the results dialog is still
    // open.
    key(kbEsc);
    app->runStages(e.stage - 1);
    EXPECT_TRUE(messages().empty()) << messages().front();
    EXPECT_EQ(titles(), (std::vector<std::string>{inputTitle(e.stage), e.resultsTitle}));
    EXPECT_TRUE(term.queueEmpty());
    EXPECT_EQ(term.fallbackCount(), 0) << "one Esc closed both dialogs";
    e.checkRecords(app->stageDialogs);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageExampleTest, ::testing::ValuesIn(kExamples),
                         [](const auto& p) { return "Stage" + std::to_string(p.param.stage); });

// ---------------------------------------------------------------------------
// Failed calculations.

struct Failure {
    const char* name;
    int stage;  // runs on that stage's worked example, with one thing wrong
    int field;  // the input typed wrong, or -1
    const char* wrong;
    void (*spoil)(StageDialogs&);  // or a snapshot source made wrong before the run
    // The source record stays spoiled and yet the second try succeeds, because the stage
    // calculates from its own copy; mend therefore changes the copy in the open dialog.
    void (*mend)(StageDialogs&);   // and put right in the open dialog's snapshot
    const char* message;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

// The range cases use exactly 185 and 95, so both ends of the interval are refused. A stage 7
// diameter of 0.004 equals twice the wall of 0.002, which leaves an inner diameter of 0 to divide
// by.
const Failure kFailures[] = {
    {"Stage3VaporizationHeatZero", 3, 0, "0", nullptr, nullptr, kFpMessage},
    {"Stage4HeatLoadZeroForEffect1", 4, 3, "0", nullptr, nullptr, kFpMessage},
    {"Stage5LossFactorZero", 5, 17, "0", nullptr, nullptr, kFpMessage},
    {"Stage6SteamAt185", 6, -1, nullptr,
     [](StageDialogs& d) { at<StageDialogOf<Stage4>>(d, 4).result.steamTemp[0] = 185; },
     [](StageDialogs& d) { at<StageDialogOf<Stage6>>(d, 6).stage4Result.steamTemp[0] = 130; },
     kRangeMessage},
    {"Stage6SteamAt95", 6, -1, nullptr,
     [](StageDialogs& d) { at<StageDialogOf<Stage4>>(d, 4).result.steamTemp[2] = 95; },
     [](StageDialogs& d) { at<StageDialogOf<Stage6>>(d, 6).stage4Result.steamTemp[2] = 130; },
     kRangeMessage},
    {"Stage6UsefulDifferenceZero", 6, -1, nullptr,
     [](StageDialogs& d) { at<StageDialogOf<Stage4>>(d, 4).result.usefulTempDiff[1] = 0; },
     [](StageDialogs& d) { at<StageDialogOf<Stage6>>(d, 6).stage4Result.usefulTempDiff[1] = 20; },
     kFpMessage},
    {"Stage7DiameterTwiceTheWall", 7, 0, "0.004", nullptr, nullptr, kFpMessage},
};

class StageFailureTest : public StageDialogsTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(StageFailureTest, OneMessageNoResultsAndTheCorrectedRunSucceeds) {
    const Failure& f = GetParam();
    const Example& e = exampleOf(f.stage);
    e.setSnapshots(app->stageDialogs);
    if (f.spoil) f.spoil(app->stageDialogs);
    std::vector<const char*> inputs = e.inputs;
    if (f.field >= 0) inputs[static_cast<std::size_t>(f.field)] = f.wrong;
    fillAndGive(inputs);
    key(kbEnter);  // closes the message box
    term.pushCheck([this, &f](const MemoryTerminal&) {
        EXPECT_EQ(buttonTitle(app->stageDialogs[static_cast<std::size_t>(f.stage - 1)]->current),
                  "Задано")
            << "the focus stays where it was";
    });
    if (f.mend) {
        term.pushCheck([this, &f](const MemoryTerminal&) { f.mend(app->stageDialogs); });
    } else {
        // One step back from "Задано" reaches the last input, so field i of n needs n - i steps:
        // 13 for field 0 of stage 3, 1 for field 17 of stage 5's 18 inputs.
        for (std::size_t i = static_cast<std::size_t>(f.field); i < inputs.size(); ++i)
            key(kbShiftTab);
        type(e.inputs[static_cast<std::size_t>(f.field)]);
    }
    key(kbEnter);  // "Задано" again, from a field or from the button
    pushExpectShown(term, e);
    key(kbEsc);
    app->runStages(f.stage - 1);
    EXPECT_EQ(messages(), std::vector<std::string>{f.message});
    // The message box counts as an opened window, so "Warning" stands between the two dialogs; a
    // second one would mean that the corrected run failed too.
    EXPECT_EQ(titles(), (std::vector<std::string>{inputTitle(f.stage), "Warning", e.resultsTitle}));
    EXPECT_TRUE(term.queueEmpty());
    EXPECT_EQ(term.fallbackCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// Buttons that do not do what their text says.

struct HelpCase {
    int stage;
    bool closes;  // cmCancel; otherwise cmHelp, which nothing answers
};

void PrintTo(const HelpCase& h, std::ostream* os) { *os << "stage " << h.stage; }

class StageHelpTest : public StageDialogsTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(StageHelpTest, HelpInTheInputDialogShowsNothingAndTheChainStops) {
    const HelpCase& h = GetParam();
    // From the second field back past the first to the last button.
    key(kbShiftTab);
    key(kbShiftTab);
    term.pushCheck([this, &h](const MemoryTerminal&) {
        EXPECT_EQ(buttonTitle(app->stageDialogs[static_cast<std::size_t>(h.stage - 1)]->current),
                  "Помощь");
    });
    key(kbSpace, ' ');
    app->runStages(h.stage - 1);
    EXPECT_EQ(titles(), std::vector<std::string>{inputTitle(h.stage)});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(term.fallbackCount(), h.closes ? 0 : 1)
        << (h.closes ? "Помощь closed the dialog" : "only Esc closed the dialog");
    // Slots count from 0, so index h.stage is the slot of the following stage; null there shows
    // that its dialog was not created.
    EXPECT_EQ(app->stageDialogs[static_cast<std::size_t>(h.stage)], nullptr) << "the chain stopped";
    EXPECT_EQ(stageContinue, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageHelpTest,
                         ::testing::Values(HelpCase{2, false}, HelpCase{3, true}, HelpCase{4, true},
                                           HelpCase{5, true}, HelpCase{6, true}),
                         [](const auto& p) { return "Stage" + std::to_string(p.param.stage); });

TEST_F(StageDialogsTest, Stage7InputDialogHasNoHelpButton) {
    std::vector<std::string> buttons;
    for (TView* v : at<StageDialogOf<Stage7>>(app->stageDialogs, 7).subViews())
        if (dynamic_cast<TButton*>(v)) buttons.push_back(buttonTitle(v));
    EXPECT_EQ(buttons, (std::vector<std::string>{"Задано", "Отказ"}));
}

TEST_F(StageDialogsTest, CancelInStage4ResultsEndsTheChain) {
    const Example& e = exampleOf(4);
    e.setSnapshots(app->stageDialogs);
    fillAndGive(e.inputs);
    // The button starts at column 33, so column 36 lies inside it.
    term.click({e.resultsOrigin.x + 36, e.resultsOrigin.y + 16});  // "Отказ" at 33,16
    app->runStages(3);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Расчет 4", "Расчет 4/Результаты"}));
    EXPECT_EQ(term.fallbackCount(), 0) << "the click closed both dialogs";
    EXPECT_EQ(app->stageDialogs[4], nullptr) << "stage 5 was not started";
    EXPECT_EQ(stageContinue, 0);
    EXPECT_NEAR(at<StageDialogOf<Stage4>>(app->stageDialogs, 4).result.usefulTempDiffSum, 75, 1e-12)
        << "the results stay in the record";
}

}  // namespace
