#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/fp_env.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"

namespace {

std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::array<double, 19> values(const Stage4Result& r) {
    std::array<double, 19> v;
    std::memcpy(v.data(), &r, sizeof r);
    return v;
}

// The snapshots of the worked example. The per-effect hydraulic losses are
// not 1 and must not enter the calculation; only their sum does.
struct Snapshots {
    Stage2Input stage2in{150, 50, {0.5, 2, 0.5}, {}};
    Stage2Result stage2{};
    Stage3Result stage3{};

    Snapshots() {
        stage2.hydraulicLossSum = 3;
        const double vapor[3] = {130, 105, 51};
        const double depression[3] = {2, 3, 6};
        for (int k = 0; k < 3; ++k) {
            stage2.secondaryVaporTemp[k] = vapor[k];
            stage3.tempDepression[k] = depression[k];
        }
        stage3.tempDepressionSum = 11;
    }
};

struct Stage4Run {
    Stage4Result out{};
    FpStatus fp = FpStatus::ok;
};

Stage4Run run(const Stage4Input& in) {
    const Snapshots s;
    Stage4Run r;
    calculateStage4(s.stage2in, s.stage2, s.stage3, in, r.out);
    r.fp = takeFpStatus();
    return r;
}

constexpr double kWaterBoiling[3] = {132, 108, 57};

Stage4Input input(const double (&Q)[3], const double (&K)[3]) {
    Stage4Input in{};
    for (int k = 0; k < 3; ++k) {
        in.waterBoilingTemp[k] = kWaterBoiling[k];
        in.heatLoad[k] = Q[k];
        in.heatTransferCoeff[k] = K[k];
    }
    return in;
}

struct Stage4Case {
    const char* name;
    double Q[3];
    double K[3];
    // Record order, as the results dialog shows them: steam, tube boiling,
    // secondary vapour, surface boiling, hydrostatic depression, useful
    // differences, their sum.
    const char* expected[19];
};

const Stage4Case kCases[] = {
    {"worked example",
     {1000, 900, 800},
     {2000, 1500, 1000},
     {"150", "125.263", "94.5789", "130.263", "101.579", "63", "126.263", "95.5789", "51",
      "128.263", "98.5789", "57", "2", "3", "6", "19.7368", "23.6842", "31.5789", "75"}},
    {"equal loads and coefficients: a third of D each",
     {500, 500, 500},
     {1000, 1000, 1000},
     {"150", "120", "88", "125", "95", "63", "121", "89", "51", "123", "92", "57", "2", "3", "6",
      "25", "25", "25", "75"}},
    // Steps 4 to 6 only multiply by the first coefficient.
    {"coefficient 0 for effect 1: D, 0, 0",
     {1000, 900, 800},
     {0, 1500, 1000},
     {"150", "70", "63", "75", "70", "63", "71", "64", "51", "73", "67", "57", "2", "3", "6", "75",
      "0", "0", "75"}},
};

TEST(Stage4Calculation, GivesTheResultsOfEachCase) {
    clearFpFlags();
    for (const Stage4Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Stage4Run r = run(input(c.Q, c.K));
        EXPECT_EQ(r.fp, FpStatus::ok);
        const std::array<double, 19> got = values(r.out);
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(shown(got[i]), c.expected[i]) << "record index " << i;

        // Exactly 1.0 from one effect's vapour to the next effect's steam,
        // whatever the hydraulic losses; the last vapour is stage 2's.
        EXPECT_EQ(r.out.steamTemp[0], 150);
        EXPECT_EQ(r.out.steamTemp[1], r.out.secondaryVaporTemp[0] - 1.0);
        EXPECT_EQ(r.out.steamTemp[2], r.out.secondaryVaporTemp[1] - 1.0);
        EXPECT_EQ(r.out.secondaryVaporTemp[2], 51);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FailureCase {
    const char* name;
    double Q[3];
    double K[3];
    double usefulTempDiff[3];  // as stored; NaN for not-a-number
};

const FailureCase kFailures[] = {
    {"heat load 0 for effect 1", {0, 900, 800}, {2000, 1500, 1000}, {0, kNaN, kNaN}},
    {"coefficient 0 for effect 2", {1000, 900, 800}, {2000, 0, 1000}, {0, kNaN, 0}},
    {"overflow", {1000, 1e300, 800}, {1e300, 1500, 1000}, {0, 0, 0}},
};

TEST(Stage4Calculation, FailsOnDivisionByZeroOrOverflowAndKeepsWhatTheStepsStored) {
    clearFpFlags();
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        const Stage4Run r = run(input(c.Q, c.K));
        EXPECT_EQ(r.fp, FpStatus::failed);
        for (int k = 0; k < 3; ++k) {
            if (std::isnan(c.usefulTempDiff[k]))
                EXPECT_TRUE(std::isnan(r.out.usefulTempDiff[k])) << k;
            else
                EXPECT_EQ(r.out.usefulTempDiff[k], c.usefulTempDiff[k]) << k;
        }
        // The steps after the fault still ran.
        EXPECT_EQ(r.out.steamTemp[0], 150);
        EXPECT_EQ(r.out.secondaryVaporTemp[2], 51);
        EXPECT_EQ(r.out.hydrostaticDepression[2], 6);

        // The failed check cleared the flags: the worked example passes.
        EXPECT_EQ(run(input(kCases[0].Q, kCases[0].K)).fp, FpStatus::ok);
    }
}

}  // namespace
