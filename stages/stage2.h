#pragma once

// Stage 2: first distribution of temperatures over the three effects.

#include "stages/stage.h"
#include "stages/stage1.h"

struct Stage2Input {
    double heatingSteamTemp;     // fed to effect 1, deg C
    double condenserVaporTemp;   // secondary vapour at the condenser inlet, deg C
    double hydraulicLoss[3];     // after effect 1, 2, 3, deg C
    double normalDepression[3];  // at atmospheric pressure, deg C
};

struct Stage2Result {
    double steamTemp[3];           // heating steam, deg C
    double secondaryVaporTemp[3];  // deg C
    double boilingTemp[3];         // solution, deg C
    double usefulTempDiff[3];      // deg C
    double hydraulicLossSum;       // not shown; read by later stages, deg C
};

// Divides the useful temperature difference equally among the effects. Every
// value is stored as it is computed; the caller checks the floating-point
// flags after.
void calculateStage2(const Stage2Input& in, Stage2Result& out);

struct Stage2 {
    // Its own records in the chain (stages/chain_records.h).
    struct Own {
        Stage2Input stage2Input;
        Stage2Result stage2Result;
    };
    struct Model {
        Stage2Input input;
        Stage2Result result;
    };
    static constexpr auto input = &Model::input;
    static constexpr auto result = &Model::result;

    static const DialogLayout inputLayout;    // transfers the input record
    static const DialogLayout resultsLayout;  // shows all but hydraulicLossSum
    // The closing cmClose carries no info.
    static constexpr bool closeNamesSelf = false;

    static void calculate(Model& model) { calculateStage2(model.input, model.result); }
    static void prefill(Model&, const ChainRecords&) {}
    static void store(const Model& model, ChainRecords& chain);
};
