/*
 * Recalculates the temperatures with measured depressions in place of stage 2's first estimate. It
 * first finds the total useful difference, then divides it so that the effects need equal
 * surfaces, and finally steps down through the effects. The order matters, as each effect starts
 * from the vapour temperature of the one before.
 */
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"

void calculateStage4(const Stage2Input& stage2in, const Stage2Result& stage2,
                     const Stage3Result& stage3, const Stage4Input& in, Stage4Result& out) {
    const double* const Q = in.heatLoad;
    const double* const K = in.heatTransferCoeff;
    // Drop from the secondary vapour of one effect to the heating steam of the next.
    constexpr double vaporLineLoss = 1.0;

    // The rise in boiling point caused by the liquid column: water boiling at 118 at mid-tube
    // pressure over vapour at 116 gives 2.
    for (int k = 0; k < 3; ++k)
        out.hydrostaticDepression[k] = in.waterBoilingTemp[k] - stage2.secondaryVaporTemp[k];
    const double hydrostaticSum =
        out.hydrostaticDepression[0] + out.hydrostaticDepression[1] + out.hydrostaticDepression[2];
    // Unlike stage 2, this subtracts the pressure-corrected depressions and the hydrostatic sum as
    // well, so less is left to share.
    const double totalDiff = stage2in.heatingSteamTemp - stage2in.condenserVaporTemp -
                             hydrostaticSum - stage2.hydraulicLossSum - stage3.tempDepressionSum;

    // Shares in proportion to Q / K (equal surfaces), relative to effect 1.
    out.usefulTempDiff[0] =
        totalDiff / ((Q[1] * K[0] / Q[0] / K[1] + 1.0) + Q[2] * K[0] / Q[0] / K[2]);
    // With Q 100, 90, 80 and K 2, 1.5, 1 the ratios to effect 1 are 1, 1.2 and 1.6. A total of 38
    // then gives 38 / 3.8 = 10, 12 and 16. A common factor in Q or in K cancels out.
    out.usefulTempDiff[1] = out.usefulTempDiff[0] * Q[1] * K[0] / K[1] / Q[0];
    out.usefulTempDiff[2] = out.usefulTempDiff[0] * Q[2] * K[0] / K[2] / Q[0];
    out.usefulTempDiffSum = out.usefulTempDiff[0] + out.usefulTempDiff[1] + out.usefulTempDiff[2];

    // Reads the input directly because out.steamTemp[0] is not set until the end.
    out.tubeBoilingTemp[0] = stage2in.heatingSteamTemp - out.usefulTempDiff[0];
    out.surfaceBoilingTemp[0] = out.tubeBoilingTemp[0] - out.hydrostaticDepression[0];
    out.secondaryVaporTemp[0] = out.surfaceBoilingTemp[0] - stage3.tempDepression[0];

    out.steamTemp[1] = out.secondaryVaporTemp[0] - vaporLineLoss;
    out.tubeBoilingTemp[1] = out.steamTemp[1] - out.usefulTempDiff[1];
    out.surfaceBoilingTemp[1] = out.tubeBoilingTemp[1] - out.hydrostaticDepression[1];
    out.secondaryVaporTemp[1] = out.surfaceBoilingTemp[1] - stage3.tempDepression[1];

    out.steamTemp[2] = out.secondaryVaporTemp[1] - vaporLineLoss;
    out.tubeBoilingTemp[2] = out.steamTemp[2] - out.usefulTempDiff[2];
    out.surfaceBoilingTemp[2] = out.tubeBoilingTemp[2] - out.hydrostaticDepression[2];

    // The last effect's vapour temperature is stage 2's, not derived here.
    out.steamTemp[0] = stage2in.heatingSteamTemp;
    // Hence this value need not equal surfaceBoilingTemp[2] less tempDepression[2], as it does for
    // the first two effects.
    out.secondaryVaporTemp[2] = stage2.secondaryVaporTemp[2];
}
