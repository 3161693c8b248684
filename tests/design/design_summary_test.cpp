#include "design/design_summary.h"

#include <gtest/gtest.h>

TEST(DesignSummary, SurfacesComeFromTheComputedLoadsCoefficientsAndDifferences) {
    ChainRecords chain{};
    chain.stage1.evaporatedWater = 6000;
    chain.stage5Result.heatingSteamFlow = 2500;
    chain.stage7Result.tubeCount = 321.5;
    const double q[3] = {1000, 900, 800}, k[3] = {2000, 1500, 1000}, dt[3] = {10, 12, 16};
    for (int i = 0; i < 3; ++i) {
        chain.stage5Result.heatLoad[i] = q[i];
        chain.stage6Result.heatTransferCoeff[i] = k[i];
        chain.stage4Result.usefulTempDiff[i] = dt[i];
        chain.stage7Result.heatTransferSurface[i] = 1;  // not what the summary reads
    }
    const DesignSummary s = summarizeDesign(chain);
    EXPECT_DOUBLE_EQ(s.evaporatedWater, 6000);
    EXPECT_DOUBLE_EQ(s.heatingSteamFlow, 2500);
    EXPECT_DOUBLE_EQ(s.steamEconomy, 2.4);
    EXPECT_DOUBLE_EQ(s.surface[0], 50);  // 1000 / (2 * 10)
    EXPECT_DOUBLE_EQ(s.surface[1], 50);  // 900 / (1.5 * 12)
    EXPECT_DOUBLE_EQ(s.surface[2], 50);  // 800 / (1 * 16)
    EXPECT_DOUBLE_EQ(s.surfaceSpread, 0);
    EXPECT_DOUBLE_EQ(s.tubeCount, 321.5);

    chain.stage4Result.usefulTempDiff[2] = 8;  // F3 = 100: spread (100 - 50) / (200 / 3)
    EXPECT_DOUBLE_EQ(summarizeDesign(chain).surfaceSpread, 0.75);
}
