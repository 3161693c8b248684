#include <cmath>

#include "core/checked_pow.h"
#include "core/product_factor.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"

namespace {

struct CondensationRow {
    double temp;
    double factor;
};

constexpr CondensationRow condensationFactor[] = {
    {100, 6960}, {110, 7100}, {120, 7240}, {130, 7330}, {140, 7420},
    {150, 7455}, {160, 7490}, {170, 7505}, {180, 7520},
};

// What the search of one effect reads; the same names as the formulas.
struct EffectData {
    double A, H, dt, rho, c;
    double rhoV, r, mu, lambda, sigma;
    double dw, lw, ds, ls;
};

enum class SearchOutcome { matched, exhausted };

// Searches for the temperature difference across the condensate film at
// which the two heat fluxes agree within 3 %. Each trial is stored into the
// effect's slots of out as it is computed.
SearchOutcome searchFilmTemperature(const EffectData& e, int j, Stage6Result& out) {
    constexpr double firstStep = 0.1;
    constexpr double quarterRoot = -0.25;
    constexpr double steamFactor = 2.04;
    constexpr float half = 0.5f;
    constexpr double solutionFactor = 1118.7;
    constexpr double lambdaPower = 1.3;
    constexpr double vaporPower = 0.06;
    constexpr double fluxPower = 0.6;
    constexpr double thirdPower = 0.3;
    constexpr float kiloJoule = 1000.0f;
    constexpr double tolerance = 0.03;

    // Powers of the values that stay the same over the search, taken once at
    // the first trial (a search that runs none takes none); each trial
    // multiplies in the same order as the whole formulas.
    double steamSide = 0, solutionSide = 0, solutionDivisor = 0;
    const double wallResistance = e.dw / e.lw;
    const double scaleResistance = e.ds / e.ls;
    const ProductFactor resistance(wallResistance + scaleResistance);

    long trials = 0;
    for (double s = firstStep; s >= stage6MinStep; s = s * half) {
        for (double d = s; d < e.dt; d = d + s) {
            if (++trials > stage6MaxTrials) return SearchOutcome::exhausted;
            if (trials == 1) {
                steamSide = steamFactor * e.A * checkedPow(e.H, quarterRoot);
                solutionSide = solutionFactor * checkedPow(e.lambda, lambdaPower) *
                               checkedPow(e.rho, half) * checkedPow(e.rhoV, vaporPower);
                solutionDivisor = checkedPow(e.sigma, half) *
                                  checkedPow(kiloJoule * e.c, thirdPower) *
                                  checkedPow(e.mu, thirdPower) * checkedPow(e.r, fluxPower);
            }

            out.filmCoeff[j][0] = steamSide * checkedPow(d, quarterRoot);
            out.heatFlux[j][0] = out.filmCoeff[j][0] * d;
            const double q1 = out.heatFlux[j][0];
            const double d2 = e.dt - d - resistance.times(q1);
            out.filmCoeff[j][1] = solutionSide * checkedPow(q1, fluxPower) / solutionDivisor;
            out.heatFlux[j][1] = out.filmCoeff[j][1] * d2;
            out.heatTransferCoeff[j] = 1 / (1 / out.filmCoeff[j][0] + 1 / out.filmCoeff[j][1] +
                                            wallResistance + scaleResistance);

            const double q2 = out.heatFlux[j][1];
            // A ratio that is not a number ends the search as a match does.
            if (!(std::fabs((q1 - q2) / q2) >= tolerance)) return SearchOutcome::matched;
        }
    }
    return SearchOutcome::exhausted;
}

}  // namespace

double lookupCondensationFactor(double t) {
    constexpr float halfRow = 5.0f;
    constexpr int rows = sizeof condensationFactor / sizeof condensationFactor[0];
    for (int i = 0; i < rows; ++i) {
        const CondensationRow& row = condensationFactor[i];
        // Halfway temperatures belong to the lower row; the table's ends stay open.
        const bool belowTop = i + 1 < rows ? t <= row.temp + halfRow : t < row.temp + halfRow;
        if (row.temp - halfRow < t && belowTop) return row.factor;
    }
    return 0;
}

Stage6Status calculateStage6(const Stage3Input& stage3, const Stage4Result& stage4,
                             const Stage5Input& stage5, const Stage6Input& in, Stage6Result& out) {
    double A[3];
    for (int j = 0; j < 3; ++j) A[j] = lookupCondensationFactor(stage4.steamTemp[j]);
    if (A[0] == 0 || A[1] == 0 || A[2] == 0) return Stage6Status::outOfRange;

    for (int j = 0; j < 3; ++j) {
        const EffectData e{A[j],
                           stage3.tubeLength,
                           stage4.usefulTempDiff[j],
                           stage3.solutionDensity[j],
                           stage5.solutionHeatCapacity[j],
                           in.secondaryVaporDensity[j],
                           in.specificVaporizationHeat[j],
                           in.solutionViscosity[j],
                           in.solutionConductivity[j],
                           in.surfaceTension[j],
                           in.wallThickness,
                           in.wallConductivity,
                           in.scaleThickness,
                           in.scaleConductivity};
        if (searchFilmTemperature(e, j, out) == SearchOutcome::exhausted)
            return Stage6Status::searchFailed;
    }
    return Stage6Status::ok;
}
