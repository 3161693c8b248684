#pragma once

// Stage 3: temperature depressions and the data of the hydrostatic depression.

#include "stages/stage.h"
#include "stages/stage2.h"

struct Stage3Input {
    double vaporizationHeat[3];        // of water, kJ/kg
    double secondaryVaporPressure[3];  // kgf/cm2
    double waterDensity[3];            // kg/m3
    double solutionDensity[3];         // kg/m3
    double tubeLength;                 // heating tubes, all effects, m
};

struct Stage3Result {
    double optimalFillHeight[3];  // m
    double midTubePressure[3];    // kgf/cm2
    double tempDepression[3];     // at working pressure, deg C
    double tempDepressionSum;     // deg C
};

// Reads normalDepression of stage 2's input and secondaryVaporTemp of its
// result. Every value is stored as it is computed; the caller checks the
// floating-point flags after.
void calculateStage3(const Stage2Input& stage2in, const Stage2Result& stage2, const Stage3Input& in,
                     Stage3Result& out);

struct Stage3 {
    // Its own records in the chain (stages/chain_records.h).
    struct Own {
        Stage3Input stage3Input;
        Stage3Result stage3Result;
    };
    struct Model {
        Stage1Data stage1;
        Stage2Input stage2Input;
        Stage2Result stage2Result;
        Stage3Input input;
        Stage3Result result;
    };
    static constexpr auto input = &Model::input;
    static constexpr auto result = &Model::result;

    static const DialogLayout inputLayout;    // transfers the input record
    static const DialogLayout resultsLayout;  // shows the result record
    static constexpr bool closeNamesSelf = true;

    static void calculate(Model& model) {
        calculateStage3(model.stage2Input, model.stage2Result, model.input, model.result);
    }
    static void prefill(Model& model, const ChainRecords& chain);
    static void store(const Model& model, ChainRecords& chain);
};
