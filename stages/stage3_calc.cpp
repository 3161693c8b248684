#include "core/checked_pow.h"
#include "stages/stage2.h"
#include "stages/stage3.h"

void calculateStage3(const Stage2Input& stage2in, const Stage2Result& stage2, const Stage3Input& in,
                     Stage3Result& out) {
    // Tishchenko's correction of the atmospheric depression to working
    // pressure, with the vapour temperature in kelvins.
    for (int k = 0; k < 3; ++k) {
        const double kelvin = stage2.secondaryVaporTemp[k] + 273.0;
        out.tempDepression[k] = checkedPow(kelvin, 2.0) * (stage2in.normalDepression[k] * 0.0162) /
                                in.vaporizationHeat[k];
    }
    out.tempDepressionSum = out.tempDepression[0] + out.tempDepression[1] + out.tempDepression[2];

    for (int k = 0; k < 3; ++k)
        out.optimalFillHeight[k] =
            ((in.solutionDensity[k] - in.waterDensity[k]) * 0.0014 + 0.26) * in.tubeLength;

    // Half the filled column, kgf/m2 turned into kgf/cm2.
    for (int k = 0; k < 3; ++k)
        out.midTubePressure[k] =
            out.optimalFillHeight[k] * (in.solutionDensity[k] / 2.0) / 10000.0 +
            in.secondaryVaporPressure[k];
}
