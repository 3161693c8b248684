#include <bit>
#include <cmath>
#include <cstdint>

#include "core/kept_powers.h"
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

// The number of passes of a search: steps 0.1, 0.05, ... down to the
// smallest one.
constexpr int countPasses() {
    int passes = 0;
    for (double s = 0.1; s >= stage6MinStep; s = s * 0.5) ++passes;
    return passes;
}

// The powers d^-0.25 and q1^0.6 of the trials of one calculation, kept for
// its later effects. Every effect steps through the same sums d in a pass, so
// trial i of pass p has the same d in each; a later effect takes d^-0.25 from
// an earlier one, and q1^0.6 where its q1 is the same bits. Only normal powers
// are kept: keptPow reported nothing for them, and the flags they raised
// are raised still, so taking one again changes no bit, flag or line. Each
// pass has the slots of the first effect that ran it.
class TrialPowers {
public:
    static constexpr double quarterRoot = -0.25;
    static constexpr double fluxPower = 0.6;

    struct Slot {
        double dPower, q1, q1Power;
    };

    // The next trials are those of pass p of an effect.
    void startPass(int p) {
        region = &regions[p];
        growing = !region->assigned;
        if (growing) *region = {true, used, 0};
    }

    // The slot of trial i of the pass, null where the pass keeps none: the
    // effect that first runs a pass adds one for each of its trials.
    Slot* slotOf(int i) {
        if (i < region->length) return &slots[region->start + i];
        if (!growing || used == stage6MaxTrials) return nullptr;
        ++region->length;
        Slot* slot = &slots[used++];
        *slot = {0, 0, 0};
        return slot;
    }

    // keptPow(d, -0.25) for the trial of slot.
    static double ofD(Slot* slot, double d) {
        if (slot == nullptr) return keptPow(d, quarterRoot);
        if (!std::isnormal(slot->dPower)) slot->dPower = keptPow(d, quarterRoot);
        return slot->dPower;
    }

    // keptPow(q1, 0.6) for the trial of slot.
    static double ofQ1(Slot* slot, double q1) {
        if (slot == nullptr) return keptPow(q1, fluxPower);
        if (!std::isnormal(slot->q1Power) ||
            std::bit_cast<std::uint64_t>(slot->q1) != std::bit_cast<std::uint64_t>(q1)) {
            slot->q1 = q1;
            slot->q1Power = keptPow(q1, fluxPower);
        }
        return slot->q1Power;
    }

private:
    struct Region {
        bool assigned;
        int start, length;
    };

    Slot slots[stage6MaxTrials];
    Region regions[countPasses()] = {};
    Region* region = nullptr;
    bool growing = false;
    int used = 0;
};

enum class SearchOutcome { matched, exhausted };

// Searches for the temperature difference across the condensate film at
// which the two heat fluxes agree within 3 %. Each trial is stored into the
// effect's slots of out as it is computed.
SearchOutcome searchFilmTemperature(const EffectData& e, int j, TrialPowers& powers,
                                    Stage6Result& out) {
    constexpr double firstStep = 0.1;
    constexpr double quarterRoot = TrialPowers::quarterRoot;
    constexpr double steamFactor = 2.04;
    constexpr float half = 0.5f;
    constexpr double solutionFactor = 1118.7;
    constexpr double lambdaPower = 1.3;
    constexpr double vaporPower = 0.06;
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
    int pass = 0;
    for (double s = firstStep; s >= stage6MinStep; s = s * half, ++pass) {
        powers.startPass(pass);
        int i = 0;
        for (double d = s; d < e.dt; d = d + s, ++i) {
            if (++trials > stage6MaxTrials) return SearchOutcome::exhausted;
            if (trials == 1) {
                steamSide = steamFactor * e.A * keptPow(e.H, quarterRoot);
                solutionSide = solutionFactor * keptPow(e.lambda, lambdaPower) *
                               keptPow(e.rho, half) * keptPow(e.rhoV, vaporPower);
                solutionDivisor = keptPow(e.sigma, half) * keptPow(kiloJoule * e.c, thirdPower) *
                                  keptPow(e.mu, thirdPower) * keptPow(e.r, TrialPowers::fluxPower);
            }

            TrialPowers::Slot* const slot = powers.slotOf(i);
            out.filmCoeff[j][0] = steamSide * TrialPowers::ofD(slot, d);
            out.heatFlux[j][0] = out.filmCoeff[j][0] * d;
            const double q1 = out.heatFlux[j][0];
            const double d2 = e.dt - d - resistance.times(q1);
            out.filmCoeff[j][1] = solutionSide * TrialPowers::ofQ1(slot, q1) / solutionDivisor;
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

    TrialPowers powers;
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
        if (searchFilmTemperature(e, j, powers, out) == SearchOutcome::exhausted)
            return Stage6Status::searchFailed;
    }
    return Stage6Status::ok;
}
