#pragma once

// Stage 6: film and overall heat-transfer coefficients.

#include "core/cp866.h"
#include "stages/stage.h"
#include "stages/stage5.h"

struct Stage6Input {
    double secondaryVaporDensity[3];     // kg/m3
    double specificVaporizationHeat[3];  // J/kg
    double solutionViscosity[3];         // Pa*s
    double solutionConductivity[3];      // W/(m*K)
    double surfaceTension[3];            // N/m
    double scaleThickness;               // m
    double wallThickness;                // m
    double scaleConductivity;            // W/(m*K)
    double wallConductivity;             // W/(m*K)
};

// Per effect, [k][0] is the steam side and [k][1] the solution side.
struct Stage6Result {
    double heatFlux[3][2];        // W/m2
    double filmCoeff[3][2];       // W/(m2*K)
    double heatTransferCoeff[3];  // W/(m2*K)
};

// Outcome of calculateStage6, and what Stage6::calculate makes of it:
//   ok           - the floating-point check follows, as for every stage;
//   outOfRange   - a heating-steam temperature lies outside the table: a
//                  warning with stage6RangeMessage; the result record is
//                  untouched;
//   searchFailed - the film-temperature search of an effect found no trial to
//                  run or reached its trial bound: the floating-point warning
//                  exactly as a failed check gives it (fpFailure takes the
//                  flags, so they do not count towards the next check); the
//                  trials already made stay in the record.
enum class Stage6Status { ok, outOfRange, searchFailed };

inline constexpr const char* stage6RangeMessage =
    "Значения темературы греющего пара выходит за интервал '95 - 185'"_cp;

// Condensation factor A at heating-steam temperature t (deg C), or 0 when t
// is not strictly between 95 and 185. Each table row covers 5 deg either
// side of its temperature; a temperature exactly halfway between two rows
// takes the lower row.
double lookupCondensationFactor(double t);

// Bounds of the film-temperature search of one effect. A search that ends
// within three halvings of the step (passes of 0.1, 0.05, 0.025 and 0.0125)
// makes at most 150 trials per degree of useful difference, 14,998 at 100
// deg, so every such search up to 100 deg runs unbounded. A search that would need
// more trials, or a step below the smallest one (useful difference of 0 or
// less, not a number, or below about 1e-9), fails.
inline constexpr long stage6MaxTrials = 15000;
inline constexpr double stage6MinStep = 1e-9;

// Reads solutionDensity and tubeLength of stage 3, steamTemp and
// usefulTempDiff of stage 4 and solutionHeatCapacity of stage 5.
Stage6Status calculateStage6(const Stage3Input& stage3, const Stage4Result& stage4,
                             const Stage5Input& stage5, const Stage6Input& in, Stage6Result& out);

struct Stage6 {
    // Its own records in the chain (stages/chain_records.h).
    struct Own {
        Stage6Input stage6Input;
        Stage6Result stage6Result;
    };
    struct Model {
        Stage1Data stage1;
        Stage2Input stage2Input;
        Stage3Input stage3Input;
        Stage4Input stage4Input;
        Stage5Input stage5Input;
        Stage2Result stage2Result;
        Stage3Result stage3Result;
        Stage4Result stage4Result;
        Stage5Result stage5Result;
        Stage6Input input;
        Stage6Result result;
    };
    static constexpr auto input = &Model::input;
    static constexpr auto result = &Model::result;

    static const DialogLayout inputLayout;    // transfers the input record
    static const DialogLayout resultsLayout;  // shows the result record
    static constexpr bool closeNamesSelf = true;

    static Outcome calculate(Model& model);
    static void prefill(Model& model, const ChainRecords& chain);
    static void store(const Model& model, ChainRecords& chain);
};
