#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/fp_env.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

namespace {

struct Stage7Case {
    const char* name;
    double Q[3], K[3], total, d, wall, length;
};

struct Stage7Run {
    Stage7Result out{};
    FpStatus fp = FpStatus::ok;
};

Stage7Run run(const Stage7Case& c) {
    Stage3Input stage3{};
    Stage4Input stage4in{};
    Stage4Result stage4{};
    Stage5Result stage5{};
    Stage6Input stage6{};
    stage3.tubeLength = c.length;
    stage4.usefulTempDiffSum = c.total;
    stage6.wallThickness = c.wall;
    for (int k = 0; k < 3; ++k) {
        stage5.heatLoad[k] = c.Q[k];
        stage4in.heatTransferCoeff[k] = c.K[k];
    }
    Stage7Run r;
    takeFpStatus();
    calculateStage7(stage3, stage4in, stage4, stage5, stage6, Stage7Input{c.d}, r.out);
    r.fp = takeFpStatus();
    return r;
}

std::string fixed6(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

const Stage7Case kWorked{"worked", {1000000, 900000, 800000}, {1500, 1000, 600}, 50, 0.038, 0.002,
                         4};

TEST(Stage7Calculation, WorkedExampleRedistributesInProportionToLoadOverCoefficient) {
    const Stage7Run r = run(kWorked);
    EXPECT_EQ(r.fp, FpStatus::ok);
    EXPECT_EQ(fixed6(r.out.usefulTempDiff[0]), "11.494253");
    EXPECT_EQ(fixed6(r.out.usefulTempDiff[1]), "15.517241");
    EXPECT_EQ(fixed6(r.out.usefulTempDiff[2]), "22.988506");
    EXPECT_NEAR(r.out.usefulTempDiffSum, 50, 1e-12);
    for (double surface : r.out.heatTransferSurface) EXPECT_NEAR(surface, 58, 1e-12);
    EXPECT_EQ(fixed6(r.out.tubeCount), "135.818659");  // kept with its fraction
}

TEST(Stage7Calculation, EqualRatiosGiveEachEffectAThird) {
    const Stage7Run r = run({"equal", {100, 200, 300}, {10, 20, 30}, 30, 0.038, 0.002, 4});
    EXPECT_EQ(r.fp, FpStatus::ok);
    for (double diff : r.out.usefulTempDiff) EXPECT_DOUBLE_EQ(diff, 10);
    EXPECT_DOUBLE_EQ(r.out.usefulTempDiffSum, 30);
}

TEST(Stage7Calculation, DiameterBelowTwiceTheWallGivesANegativeCountWithoutError) {
    Stage7Case thin = kWorked;
    thin.d = 0.003;
    const Stage7Run r = run(thin);
    EXPECT_EQ(r.fp, FpStatus::ok);
    EXPECT_LT(r.out.tubeCount, 0);
}

TEST(Stage7Calculation, FailuresKeepWhatWasStored) {
    Stage7Case noBore = kWorked;
    noBore.d = 2 * noBore.wall;
    Stage7Run r = run(noBore);
    EXPECT_EQ(r.fp, FpStatus::failed);
    EXPECT_TRUE(std::isinf(r.out.tubeCount));
    EXPECT_NEAR(r.out.heatTransferSurface[2], 58, 1e-12);

    Stage7Case noCoefficient = kWorked;
    noCoefficient.K[1] = 0;
    r = run(noCoefficient);
    EXPECT_EQ(r.fp, FpStatus::failed);

    // Earlier stages never computed: S is 0 / 0.
    r = run({"zeros", {}, {}, 0, 0, 0, 0});
    EXPECT_EQ(r.fp, FpStatus::failed);
    EXPECT_TRUE(std::isnan(r.out.usefulTempDiff[0]));
    EXPECT_TRUE(std::isnan(r.out.tubeCount));
}

}  // namespace
