/*
 * Tests the stage 6 trial search, which raises a trial temperature difference d until the heat
 * fluxes on both sides of the wall agree within 3 %, and starts again with half the step when a
 * pass finds no agreement. The fixture takes its inputs from Stage6Example, and a test changes a
 * few of them before it calls calculate(). The result record is filled with a marker first, so a
 * test can tell which effects the calculation reached. Floating-point flags and the math error
 * mode outlive a test, so they are cleared or put back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "support/stage6_example.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Exact in binary, so == finds it again wherever nothing was stored.
constexpr double kUntouched = -7.25;

std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

class Stage6Calculation : public ::testing::Test, protected Stage6Example {
protected:
    Stage6Result out{};

    // Also called by hand inside loops to start a new round. It resets the result record and the
    // flags only; inputs changed in an earlier round keep their values.
    void SetUp() override {
        // Walks the record as 15 doubles in a row: 3 x 2 fluxes, 3 x 2 film coefficients and 3
        // heat transfer coefficients. The count has to follow any change of the record.
        double* slot = &out.heatFlux[0][0];
        for (int i = 0; i < 15; ++i) slot[i] = kUntouched;
        takeFpStatus();
    }

    Stage6Status calculate() { return calculateStage6(stage3, stage4, stage5, in, out); }

    // The trial that ended the search of effect j: q1 = alpha1 * d.
    double endingTrial(int j) const { return out.heatFlux[j][0] / out.filmCoeff[j][0]; }

    // True only if all five values of the effect still hold the marker; a single finished trial
    // makes it false.
    bool untouched(int j) const {
        return out.heatFlux[j][0] == kUntouched && out.heatFlux[j][1] == kUntouched &&
               out.filmCoeff[j][0] == kUntouched && out.filmCoeff[j][1] == kUntouched &&
               out.heatTransferCoeff[j] == kUntouched;
    }

    // The search ends at d = 36 * 0.1 = 3.6, where 7676.15 * 3.6 = 27634.1. The second flux,
    // 27262.9, is about 1.4 % lower, inside the 3 % limit.
    void expectWorkedFigures(int j) const {
        EXPECT_NEAR(endingTrial(j), 3.6, 1e-12) << "effect " << j + 1;
        EXPECT_EQ(shown(out.filmCoeff[j][0]), "7676.15") << "effect " << j + 1;
        EXPECT_EQ(shown(out.heatFlux[j][0]), "27634.1") << "effect " << j + 1;
        EXPECT_EQ(shown(out.filmCoeff[j][1]), "3744.52") << "effect " << j + 1;
        EXPECT_EQ(shown(out.heatFlux[j][1]), "27262.9") << "effect " << j + 1;
        EXPECT_EQ(shown(out.heatTransferCoeff[j]), "1374.89") << "effect " << j + 1;
    }
};

struct LookupCase {
    double t;
    double A;
};

// A row reaches five degrees to either side of its temperature: 105 still takes 6960, the factor
// for 100, while 105.000001 takes 7100. The outer ends 95 and 185 are excluded. A result of 0
// means that no row fits, which includes NaN.
TEST(LookupCondensationFactor, EachRowCoversFiveDegreesAndHalfwayTakesTheLowerRow) {
    const LookupCase cases[] = {
        {95.1, 6960},  {100, 6960}, {104.9, 6960}, {105, 6960},    {105.000001, 7100},
        {110, 7100},   {115, 7100}, {125, 7240},   {135, 7330},    {145, 7420},
        {155, 7455},   {165, 7490}, {175, 7505},   {175.01, 7520}, {180, 7520},
        {184.9, 7520}, {95, 0},     {185, 0},      {94, 0},        {190, 0},
        {-140, 0},     {kNaN, 0},   {1e50, 0},
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(lookupCondensationFactor(c.t), c.A) << "t = " << c.t;
}

TEST_F(Stage6Calculation, WorkedEffectEndsAtThe36thTrial) {
    EXPECT_EQ(calculate(), Stage6Status::ok);
    EXPECT_EQ(takeFpStatus(), FpStatus::ok);
    for (int j = 0; j < 3; ++j) expectWorkedFigures(j);
}

TEST_F(Stage6Calculation, EachEffectUsesTheFactorOfItsOwnSteamTemperature) {
    // A conductivity of 0 ends every search at its first trial, d = 0.1.
    in.wallConductivity = 0;
    // 1 to any power is 1, so the tube length drops out of the expected film coefficient.
    stage3.tubeLength = 1;
    const double temps[] = {140, 120, 100};
    const double factors[] = {7420, 7240, 6960};
    for (int j = 0; j < 3; ++j) stage4.steamTemp[j] = temps[j];
    // The search status and the floating-point status are separate: the search ends normally
    // although the division by the zero conductivity raised a flag.
    EXPECT_EQ(calculate(), Stage6Status::ok);
    EXPECT_EQ(takeFpStatus(), FpStatus::failed);
    for (int j = 0; j < 3; ++j) {
        // For 140 degrees this is 2.04 * 7420 * 1.77828, about 26917.
        EXPECT_DOUBLE_EQ(out.filmCoeff[j][0], 2.04 * factors[j] * std::pow(0.1, -0.25)) << j;
        EXPECT_EQ(out.heatTransferCoeff[j], 0) << j;
        EXPECT_TRUE(std::isinf(out.heatFlux[j][1])) << j;
    }
}

TEST_F(Stage6Calculation, SecondPassStepsByHalfTheStep) {
    // At 13 deg no trial of the 0.1 grid agrees within 3 %.
    for (int j = 0; j < 3; ++j) stage4.usefulTempDiff[j] = 13;
    EXPECT_EQ(calculate(), Stage6Status::ok);
    for (int j = 0; j < 3; ++j) {
        // Counts d in steps of 0.05. An even count, such as 4 for 0.2, is also a point of the 0.1
        // grid; an odd one, such as 3 for 0.15, can come only from the halved step.
        const double steps = endingTrial(j) / 0.05;
        EXPECT_NEAR(steps, std::round(steps), 1e-9) << j;
        EXPECT_EQ(std::fmod(std::round(steps), 2.0), 1.0) << "on the first pass's grid: " << j;
        EXPECT_LT(std::fabs((out.heatFlux[j][0] - out.heatFlux[j][1]) / out.heatFlux[j][1]), 0.03);
    }
}

TEST_F(Stage6Calculation, HalfwaySteamTemperaturesAreComputed) {
    const double temps[] = {105, 145, 175};
    for (int j = 0; j < 3; ++j) stage4.steamTemp[j] = temps[j];
    EXPECT_EQ(calculate(), Stage6Status::ok);
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(untouched(j)) << j;
}

// A bad temperature in effect 2 or 3 must leave effect 1 untouched too, so all three are looked up
// before the first search starts.
TEST_F(Stage6Calculation, SteamTemperatureOutsideTheTableIsRefusedBeforeAnySearch) {
    const struct {
        int effect;
        double t;
    } cases[] = {{1, 185}, {2, 95}, {0, 185}, {2, kNaN}};
    for (const auto& c : cases) {
        SetUp();
        stage4.steamTemp[c.effect] = c.t;
        EXPECT_EQ(calculate(), Stage6Status::outOfRange) << c.t;
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(untouched(j)) << c.t << " effect " << j + 1;
    }
}

TEST_F(Stage6Calculation, UsefulDifferenceThatLetsNoTrialRunFailsTheSearch) {
    // No trial fits below 0, -5 or NaN. For 1e-12 the step of 0.1 would have to be halved 37
    // times, and the search gives up before that.
    for (double dt : {0.0, -5.0, kNaN, 1e-12}) {
        SetUp();
        stage4.usefulTempDiff[0] = dt;
        EXPECT_EQ(calculate(), Stage6Status::searchFailed) << dt;
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(untouched(j)) << dt << " effect " << j + 1;
    }
}

TEST_F(Stage6Calculation, SearchStopsAtItsTrialBoundAndKeepsTheTrialsMade) {
    // Only effect 2 is changed, so the three effects show the three outcomes: finished, cut at the
    // bound, never started.
    stage4.usefulTempDiff[1] = 1e50;
    EXPECT_EQ(calculate(), Stage6Status::searchFailed);
    expectWorkedFigures(0);
    EXPECT_NEAR(endingTrial(1), stage6MaxTrials * 0.1, 1e-3);
    EXPECT_TRUE(untouched(2));
}

TEST_F(Stage6Calculation, SearchOfAHundredDegreesEndingAfterThreeHalvingsIsNotCut) {
    // Thin walls and a well-conducting solution: the fluxes agree only on the
    // 0.0125 grid, at the 10,700th trial of each effect.
    in.wallThickness = 0.0009;
    for (int j = 0; j < 3; ++j) {
        stage4.usefulTempDiff[j] = 100;
        in.solutionConductivity[j] = 31;
    }
    EXPECT_EQ(calculate(), Stage6Status::ok);
    for (int j = 0; j < 3; ++j) {
        // 46.2625 is 3701 steps of 0.0125. The passes at 0.1, 0.05 and 0.025 took about 1000, 2000
        // and 4000 trials before it. Three such searches together exceed the bound that cuts one
        // search, so trials are counted per effect.
        EXPECT_NEAR(endingTrial(j), 46.2625, 1e-9) << j;
        const double steps = endingTrial(j) / 0.0125;
        EXPECT_EQ(std::fmod(std::round(steps), 2.0), 1.0) << "not on the third pass's grid: " << j;
    }
}

TEST_F(Stage6Calculation, TrialBoundCutsTheFirstSearchThatNeedsMoreTrials) {
    // Without wall or scale the fluxes first agree near the end of the first
    // pass: at trial 14,993 for 1505 deg and 15,003 for 1506 deg.
    in.wallThickness = 0;
    in.scaleThickness = 0;
    in.solutionConductivity[0] = 3;
    const struct {
        double dt;
        Stage6Status status;
    } cases[] = {{1505, Stage6Status::ok}, {1506, Stage6Status::searchFailed}};
    for (const auto& c : cases) {
        SetUp();
        stage4.usefulTempDiff[0] = c.dt;
        EXPECT_EQ(calculate(), c.status) << c.dt;
        // Effect 2 is reached exactly when the search of effect 1 succeeds.
        EXPECT_EQ(untouched(1), c.status == Stage6Status::searchFailed) << c.dt;
    }
    // The record still holds the last round, the one for 1506 degrees.
    EXPECT_NEAR(endingTrial(0), stage6MaxTrials * 0.1, 1e-3) << "the last trial made stays";
}

TEST_F(Stage6Calculation, FluxesThatNeverAgreeStopAtTheTrialBound) {
    // No boiling-side conduction: q2 is 0 at every trial of every pass.
    in.solutionConductivity[0] = 0;
    EXPECT_EQ(calculate(), Stage6Status::searchFailed);
    EXPECT_EQ(out.filmCoeff[0][1], 0);
    EXPECT_EQ(out.heatFlux[0][1], 0);
    // The cut falls in a pass with a smaller step, so only the range of d is checked, not its
    // exact value.
    const double d = endingTrial(0);
    EXPECT_GT(d, 0);
    EXPECT_LT(d, 20);
    EXPECT_TRUE(untouched(1));
    EXPECT_TRUE(untouched(2));
}

// Every field of effect 1, or shared by all effects, at an extreme: each
// run ends, and a failed search stops the calculation at effect 1.
TEST_F(Stage6Calculation, ExtremeInputsEndWithoutHanging) {
    // Keeps the error lines of bad powers in memory instead of writing them to stderr; they are
    // thrown away after the loops.
    setMathErrorMode(MathErrorMode::deferred);
    for (double v : {1e50, -1e50, 0.0, kNaN}) {
        double* const fields[] = {&stage3.tubeLength,
                                  &stage3.solutionDensity[0],
                                  &stage5.solutionHeatCapacity[0],
                                  &in.secondaryVaporDensity[0],
                                  &in.specificVaporizationHeat[0],
                                  &in.solutionViscosity[0],
                                  &in.solutionConductivity[0],
                                  &in.surfaceTension[0],
                                  &in.scaleThickness,
                                  &in.wallThickness,
                                  &in.scaleConductivity,
                                  &in.wallConductivity,
                                  &stage4.usefulTempDiff[0]};
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            SetUp();
            *fields[f] = v;
            const Stage6Status status = calculate();
            // No steam temperature is among the fields, so the table lookup cannot be what refuses
            // a run.
            ASSERT_NE(status, Stage6Status::outOfRange) << v << " in field " << f;
            const bool failed = status == Stage6Status::searchFailed;
            // After success all three effects must be written. After a failure effects 2 and 3
            // must be untouched; effect 1 is left out, since it may or may not have made a trial.
            for (int j = failed ? 1 : 0; j < 3; ++j)
                EXPECT_EQ(untouched(j), failed) << v << " in field " << f << ", effect " << j + 1;
        }
    }
    takeMathErrors();
    setMathErrorMode(MathErrorMode::immediate);
}

}  // namespace

namespace {
TEST_F(Stage6Calculation, ASearchThatRunsNoTrialTakesNoPower) {
    setMathErrorMode(MathErrorMode::deferred);
    stage3.tubeLength = -1;  // its power is a DOMAIN error, once a trial needs it
    stage4.usefulTempDiff[0] = 0;
    EXPECT_EQ(calculate(), Stage6Status::searchFailed);
    // The power of the tube length may be taken only once a trial runs; taken earlier, it would
    // leave an error line here.
    EXPECT_TRUE(takeMathErrors().empty());
    EXPECT_TRUE(untouched(0));

    stage4.usefulTempDiff[0] = 1;
    // The status does not matter here, only that a trial ran and needed the power.
    calculate();
    const std::vector<std::string> lines = takeMathErrors();
    // Put back before the assertion, which leaves the test when it fails and would otherwise pass
    // the deferred mode on to later tests.
    setMathErrorMode(MathErrorMode::immediate);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "pow: DOMAIN error\n");
}
}  // namespace
