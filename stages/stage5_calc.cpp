/*
 * Finds the water evaporated in each of three effects, then the heating steam flow, concentrations
 * and heat loads that depend on it. The order matters: w2 comes first, w3 is built from w2, w1
 * from both, and the first heat load needs the steam flow. This is a single pass, so the new
 * concentrations go to the result while the dissolution terms keep using those of stage 1.
 */
#include "stages/stage1.h"
#include "stages/stage4.h"
#include "stages/stage5.h"

void calculateStage5(const Stage1Data& stage1, const Stage4Result& stage4, const Stage5Input& in,
                     Stage5Result& out) {
    constexpr double percent = 0.01;
    constexpr double secondsPerHour = 3600.0;

    const double G = stage1.feedRate;
    const double x0 = stage1.initialConc;
    const double W = stage1.evaporatedWater;
    const double X1 = stage1.effectConc[0];
    const double X2 = stage1.effectConc[1];
    const double X3 = stage1.effectConc[2];
    const double t1 = stage4.surfaceBoilingTemp[0];
    const double t2 = stage4.surfaceBoilingTemp[1];
    const double t3 = stage4.surfaceBoilingTemp[2];
    const double I1 = in.heatingSteamEnthalpy[0];
    const double I2 = in.heatingSteamEnthalpy[1];
    const double I3 = in.heatingSteamEnthalpy[2];
    const double i1 = in.condensateEnthalpy[0];
    const double i2 = in.condensateEnthalpy[1];
    const double i3 = in.condensateEnthalpy[2];
    const double q0 = in.feedDissolutionHeat;
    const double q1 = in.dissolutionHeat[0];
    const double q2 = in.dissolutionHeat[1];
    const double q3 = in.dissolutionHeat[2];
    const double J1 = in.secondaryVaporEnthalpy[0];
    const double J2 = in.secondaryVaporEnthalpy[1];
    const double J3 = in.secondaryVaporEnthalpy[2];
    const double c1 = in.solutionHeatCapacity[0];
    const double c2 = in.solutionHeatCapacity[1];
    const double c3 = in.solutionHeatCapacity[2];
    const double c0 = in.feedHeatCapacity;
    const double k = in.heatLossFactor;

    // B2 already carries the factor k and B3 does not, which is why w3 multiplies B3 by k.
    const double B2 = ((c2 * t2 - c1 * t1) + (q1 - q2) * percent * X2) * k;
    const double B3 = (c3 * t3 - c2 * t2) + (q2 - q3) * percent * X3;
    const double E3 = J3 - c2 * t2;

    const double N = W - G * B2 / ((I2 - i2) + B2) + (G - W) * B2 / E3;
    const double M = ((J2 - c1 * t1) * k - B2) / ((I2 - i2) + B2) + 1 + (I3 - i3) / k / E3;
    const double w2 = N / M;
    const double w3 = ((I3 - i3) * w2 - (G - W) * k * B3) / k / E3;
    // As the remainder, w1 makes the three evaporations add up to W, apart from rounding.
    const double w1 = (W - w2) - w3;

    out.heatingSteamFlow =
        ((c1 * t1 - c0 * t1 + (q0 - q1) * percent * X1) * (G - w1) + (J1 - c0 * t1) * w1) * k /
        (I1 - i1);

    // The solute G * x0 stays constant while water leaves: 10000 kg/h at 10 % with w1 = 2000 gives
    // 100000 / 8000 = 12.5 %.
    out.effectConc[0] = G * x0 / (G - w1);
    out.effectConc[1] = G * x0 / ((G - w1) - w2);
    out.effectConc[2] = G * x0 / (((G - w1) - w2) - w3);

    out.heatLoad[0] = (I1 - i1) * out.heatingSteamFlow / secondsPerHour;
    out.heatLoad[1] = (I2 - i2) * w1 / secondsPerHour;
    out.heatLoad[2] = (I3 - i3) * w2 / secondsPerHour;

    out.effectEvaporation[0] = w1;
    out.effectEvaporation[1] = w2;
    out.effectEvaporation[2] = w3;
}
