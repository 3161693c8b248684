#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/fp_env.h"
#include "stages/stage2.h"
#include "stages/stage3.h"

namespace {

std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::array<double, 10> values(const Stage3Result& r) {
    std::array<double, 10> v;
    std::memcpy(v.data(), &r, sizeof r);
    return v;
}

// What stage 3 reads of stage 2, per effect.
struct Stage2Part {
    double normalDepression[3];
    double secondaryVaporTemp[3];
};

struct Stage3Run {
    Stage3Result out{};
    FpStatus fp = FpStatus::ok;
};

Stage3Run run(const Stage2Part& s2, const Stage3Input& in) {
    Stage2Input stage2in{};
    Stage2Result stage2{};
    for (int k = 0; k < 3; ++k) {
        stage2in.normalDepression[k] = s2.normalDepression[k];
        stage2.secondaryVaporTemp[k] = s2.secondaryVaporTemp[k];
    }
    Stage3Run r;
    calculateStage3(stage2in, stage2, in, r.out);
    r.fp = takeFpStatus();
    return r;
}

struct Stage3Case {
    const char* name;
    Stage2Part stage2;
    Stage3Input in;  // heat of vaporization, pressure, water and solution density, tube length
    // Record order, as the results dialog shows them: fill heights,
    // mid-tube pressures, depressions, depression sum.
    const char* expected[10];
};

const Stage3Case kCases[] = {
    // Effect 1: 373^2 * 0.0162 / 2260; effect 3 has equal densities, so its
    // fill height is 0.26 of the tube.
    {"three effects",
     {{1, 2, 5}, {100, 80, 50}},
     {{2260, 2300, 2380}, {1, 0.5, 0.2}, {1000, 990, 1000}, {1200, 1100, 1000}, 4},
     {"2.16", "1.656", "1.04", "1.1296", "0.59108", "0.252", "0.997296", "1.75536", "3.55069",
      "6.30335"}},
    // Stage 2 never calculated: its records are zeros.
    {"stage 2 zeros",
     {},
     {{2260, 2260, 2260}, {0, 0, 0}, {1000, 1000, 1000}, {1000, 1000, 1000}, 5},
     {"1.3", "1.3", "1.3", "0.065", "0.065", "0.065", "0", "0", "0", "0"}},
};

TEST(Stage3Calculation, GivesTheResultsOfEachCase) {
    clearFpFlags();
    for (const Stage3Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Stage3Run r = run(c.stage2, c.in);
        EXPECT_EQ(r.fp, FpStatus::ok);
        const std::array<double, 10> got = values(r.out);
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(shown(got[i]), c.expected[i]) << "record index " << i;
    }
}

TEST(Stage3Calculation, ZeroHeatOfVaporizationFailsAndKeepsWhatTheStepsStored) {
    const Stage2Part stage2{{1, 2, 0}, {100, 80, 50}};
    clearFpFlags();
    const Stage3Input in{{2260, 0, 0}, {1, 1, 1}, {1000, 1000, 1000}, {1200, 1200, 1200}, 4};
    const Stage3Run failed = run(stage2, in);
    EXPECT_EQ(failed.fp, FpStatus::failed);
    EXPECT_EQ(shown(failed.out.tempDepression[0]), "0.997296");
    EXPECT_TRUE(std::isinf(failed.out.tempDepression[1]));  // x / 0
    EXPECT_TRUE(std::isnan(failed.out.tempDepression[2]));  // 0 / 0
    EXPECT_TRUE(std::isnan(failed.out.tempDepressionSum));
    // The later steps still ran.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(shown(failed.out.optimalFillHeight[k]), "2.16") << k;
        EXPECT_EQ(shown(failed.out.midTubePressure[k]), "1.1296") << k;
    }

    // The failed check cleared the flags: a sound calculation passes.
    const Stage3Input fixed{
        {2260, 2260, 2260}, {1, 1, 1}, {1000, 1000, 1000}, {1200, 1200, 1200}, 4};
    EXPECT_EQ(run(stage2, fixed).fp, FpStatus::ok);
}

}  // namespace
