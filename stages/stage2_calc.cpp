/*
 * Finds the temperature difference left after all losses, splits it equally, then steps down from
 * the heating steam through the effects.
 */
#include "stages/stage2.h"

void calculateStage2(const Stage2Input& in, Stage2Result& out) {
    out.steamTemp[0] = in.heatingSteamTemp;
    const double depressionSum =
        in.normalDepression[0] + in.normalDepression[1] + in.normalDepression[2];
    out.hydraulicLossSum = in.hydraulicLoss[0] + in.hydraulicLoss[1] + in.hydraulicLoss[2];
    const double totalDiff =
        in.heatingSteamTemp - in.condenserVaporTemp - depressionSum - out.hydraulicLossSum;
    for (double& diff : out.usefulTempDiff) diff = totalDiff / 3.0;

    out.boilingTemp[0] = in.heatingSteamTemp - out.usefulTempDiff[0];
    out.secondaryVaporTemp[0] = out.boilingTemp[0] - in.normalDepression[0];
    // Each pass needs the previous effect's vapour. With steam 140, condenser 60, losses 1, 1, 1
    // and depressions 2, 3, 6, each share is 22 and the vapour leaves at 116, 90 and 61, which is
    // the condenser temperature plus the last loss.
    for (int k = 1; k < 3; ++k) {
        out.steamTemp[k] = out.secondaryVaporTemp[k - 1] - in.hydraulicLoss[k - 1];
        out.boilingTemp[k] = out.steamTemp[k] - out.usefulTempDiff[k];
        out.secondaryVaporTemp[k] = out.boilingTemp[k] - in.normalDepression[k];
    }
}
