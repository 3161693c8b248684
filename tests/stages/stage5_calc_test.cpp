/*
 * Runs the stage 5 calculation on hand-built stage 1 and stage 4 records and checks evaporations,
 * concentrations, heat loads and steam flow. A case goes through run(), which fills the records,
 * calculates and returns the result together with the floating-point status. Two fixed cases serve
 * as the base, and the later tests copy one and change single inputs to reach the balances or a
 * division by zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/fp_env.h"
#include "stages/stage1.h"
#include "stages/stage4.h"
#include "stages/stage5.h"

namespace {

// Six significant digits, so 1388.888... compares as "1388.89" and the last bits of a double do
// not matter.
std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The snapshot fields and the input of one calculation.
struct Stage5Case {
    const char* name;
    // run() copies these to the feed rate, initial concentration, evaporated water, effect
    // concentrations and surface boiling temperatures, in this order.
    double G, x0, W, X[3], t[3];
    Stage5Input in;
};

struct Stage5Run {
    Stage5Result out{};
    FpStatus fp = FpStatus::ok;
};

// Fields of the two snapshots that are not set here stay zero.
Stage5Run run(const Stage5Case& c) {
    Stage1Data stage1{};
    stage1.feedRate = c.G;
    stage1.initialConc = c.x0;
    stage1.evaporatedWater = c.W;
    Stage4Result stage4{};
    for (int k = 0; k < 3; ++k) {
        stage1.effectConc[k] = c.X[k];
        stage4.surfaceBoilingTemp[k] = c.t[k];
    }
    Stage5Run r;
    // Drops flags left by earlier code, so the status read after the calculation belongs to this
    // run alone, even when the run before it failed.
    takeFpStatus();
    calculateStage5(stage1, stage4, c.in, r.out);
    r.fp = takeFpStatus();
    return r;
}

// I, i, q0, q, J, c, c0, k in record order.
constexpr Stage5Input kEqualSplit{{2500, 2500, 2500}, {500, 500, 500}, 0, {0, 0, 0},
                                  {2000, 2000, 2000}, {0, 0, 0},       0, 1};
constexpr Stage5Input kPlant{{2740, 2720, 2700}, {640, 560, 490}, 0,   {0, 0, 0},
                             {2730, 2710, 2630}, {3.8, 3.6, 3.2}, 3.9, 1.03};

// The concentrations fit an equal split of the 7500: 10000 * 10 / 7500 = 13.3333, then / 5000 = 20
// and / 2500 = 40.
const Stage5Case kEqual{"equal split",     10000,          10,         7500,
                        {13.3333, 20, 40}, {140, 115, 70}, kEqualSplit};
const Stage5Case kWorked{"plant", 10000, 10, 7500, {13.3333, 20, 40}, {140, 115, 70}, kPlant};

// Every enthalpy difference is 2500 - 500 = 2000, so each effect evaporates 7500 / 3 = 2500, and
// each heat load is 2500 * 2000 / 3600 = 1388.89.
TEST(Stage5Calculation, EqualEnthalpyDifferencesDivideTheWaterEqually) {
    const Stage5Run r = run(kEqual);
    EXPECT_EQ(r.fp, FpStatus::ok);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(r.out.effectEvaporation[k], 2500) << k;
        EXPECT_EQ(shown(r.out.heatLoad[k]), "1388.89") << k;
    }
    EXPECT_DOUBLE_EQ(r.out.heatingSteamFlow, 2500);
    EXPECT_EQ(shown(r.out.effectConc[0]), "13.3333");
    EXPECT_EQ(shown(r.out.effectConc[1]), "20");
    EXPECT_EQ(shown(r.out.effectConc[2]), "40");
}

TEST(Stage5Calculation, WorkedPlantExampleShowsItsFigures) {
    const Stage5Run r = run(kWorked);
    EXPECT_EQ(r.fp, FpStatus::ok);
    struct Shown {
        double value;
        const char* text;
    };
    // The rows hang together: the evaporations add up to 7500, 100000 / (10000 - 2278.1) gives
    // 12.9502, and the first heat load is 2387.28 * (2740 - 640) / 3600 = 1392.58.
    const Shown rows[] = {
        {r.out.effectEvaporation[0], "2278.1"},
        {r.out.effectEvaporation[1], "2544.17"},
        {r.out.effectEvaporation[2], "2677.73"},
        {r.out.heatingSteamFlow, "2387.28"},
        {r.out.effectConc[0], "12.9502"},
        {r.out.effectConc[1], "19.3135"},
        {r.out.effectConc[2], "40"},
        {r.out.heatLoad[0], "1392.58"},
        {r.out.heatLoad[1], "1366.86"},
        {r.out.heatLoad[2], "1561.84"},
    };
    for (const Shown& row : rows) EXPECT_EQ(shown(row.value), row.text) << "expected " << row.text;
}

TEST(Stage5Calculation, EvaporationsAddUpAndTheLastConcentrationFollowsTheSoluteBalance) {
    // Dissolution heats of both signs shift the split between the effects, but must not change the
    // total or the last concentration, 10000 * 10 / (10000 - 7500) = 40.
    Stage5Case skewed = kWorked;
    skewed.in.dissolutionHeat[0] = 40;
    skewed.in.dissolutionHeat[2] = -25;
    skewed.in.feedDissolutionHeat = 10;
    for (const Stage5Case& c : {kEqual, kWorked, skewed}) {
        const Stage5Run r = run(c);
        const double sum =
            r.out.effectEvaporation[0] + r.out.effectEvaporation[1] + r.out.effectEvaporation[2];
        EXPECT_NEAR(sum, c.W, 1e-9) << c.name;
        EXPECT_NEAR(r.out.effectConc[2], c.G * c.x0 / (c.G - c.W), 1e-9) << c.name;
    }
}

// A failed run leaves what it computed in the record for the caller's check.
TEST(Stage5Calculation, DivisionsByZeroFailTheCheckAndKeepTheValues) {
    Stage5Case noLossFactor = kWorked;
    noLossFactor.in.heatLossFactor = 0;
    Stage5Run r = run(noLossFactor);
    EXPECT_EQ(r.fp, FpStatus::failed);
    EXPECT_FALSE(std::isfinite(r.out.effectEvaporation[2]));

    Stage5Case noSteamEnthalpyDrop = kWorked;
    // The drop of 2740 - 640 becomes 0, and the heating steam flow is divided by it.
    noSteamEnthalpyDrop.in.condensateEnthalpy[0] = noSteamEnthalpyDrop.in.heatingSteamEnthalpy[0];
    r = run(noSteamEnthalpyDrop);
    EXPECT_EQ(r.fp, FpStatus::failed);
    EXPECT_TRUE(std::isinf(r.out.heatingSteamFlow));
    EXPECT_TRUE(std::isnan(r.out.heatLoad[0]));               // 0 x inf
    EXPECT_EQ(shown(r.out.effectEvaporation[1]), "2544.17");  // the balances are unaffected

    // Earlier stages never computed: every snapshot is zero.
    r = run(Stage5Case{"zeros", 0, 0, 0, {}, {}, Stage5Input{}});
    // Zero snapshots must be reported as a failure, not pass as a result of zeros.
    EXPECT_EQ(r.fp, FpStatus::failed);
    EXPECT_TRUE(std::isnan(r.out.effectConc[0]));
}

}  // namespace
