/*
 * Shares the total useful temperature difference among three effects in proportion to Q / K, then
 * derives each surface and the tube count from those shares.
 */
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

void calculateStage7(const Stage3Input& stage3, const Stage4Input& stage4in,
                     const Stage4Result& stage4, const Stage5Result& stage5,
                     const Stage6Input& stage6, const Stage7Input& in, Stage7Result& out) {
    constexpr float effects = 3.0f;
    constexpr float wallSides = 2.0f;
    constexpr double roughPi = 3.14;  // the method's value, not pi to full precision

    const double* Q = stage5.heatLoad;
    const double* K = stage4in.heatTransferCoeff;
    const double total = stage4.usefulTempDiffSum;

    const double S = Q[0] / K[0] + Q[1] / K[1] + Q[2] / K[2];

    // With Q / K of 300, 200 and 200 and a total of 70, S is 700 and the shares are 30, 20 and 20.
    // Each surface then equals S / total, here 10, apart from rounding.
    for (int k = 0; k < 3; ++k) out.usefulTempDiff[k] = total * Q[k] / K[k] / S;
    out.usefulTempDiffSum = out.usefulTempDiff[0] + out.usefulTempDiff[1] + out.usefulTempDiff[2];

    for (int k = 0; k < 3; ++k) out.heatTransferSurface[k] = Q[k] / (K[k] * out.usefulTempDiff[k]);
    const double meanSurface =
        (out.heatTransferSurface[0] + out.heatTransferSurface[1] + out.heatTransferSurface[2]) /
        effects;

    // The tube's inner diameter counts: 0.038 outside with a 0.002 wall gives 0.034.
    out.tubeCount = meanSurface / ((in.tubeOuterDiameter - stage6.wallThickness * wallSides) *
                                   (stage3.tubeLength * roughPi));
}
