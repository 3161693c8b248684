#pragma once

// Stage 5: heat balance of the three effects.

#include "stages/stage.h"
#include "stages/stage4.h"

struct Stage5Input {
    double heatingSteamEnthalpy[3];    // I, kJ/kg
    double condensateEnthalpy[3];      // i, kJ/kg
    double feedDissolutionHeat;        // q0, kJ/kg
    double dissolutionHeat[3];         // q, kJ/kg
    double secondaryVaporEnthalpy[3];  // J, kJ/kg
    double solutionHeatCapacity[3];    // c, kJ/(kg*K)
    double feedHeatCapacity;           // c0, kJ/(kg*K)
    double heatLossFactor;             // k, dimensionless
};

struct Stage5Result {
    double effectEvaporation[3];  // w, kg/h
    double heatLoad[3];           // kW
    double heatingSteamFlow;      // D, kg/h
    double effectConc[3];         // % by weight
};

// Solves the heat balances. Reads feedRate, initialConc, evaporatedWater and
// effectConc of stage 1 and surfaceBoilingTemp of stage 4. Every value is
// stored as it is computed; the caller checks the floating-point flags after.
void calculateStage5(const Stage1Data& stage1, const Stage4Result& stage4, const Stage5Input& in,
                     Stage5Result& out);

struct Stage5 {
    // Its own records in the chain (stages/chain_records.h).
    struct Own {
        Stage5Input stage5Input;
        Stage5Result stage5Result;
    };
    struct Model {
        Stage1Data stage1;
        Stage2Input stage2Input;
        Stage3Input stage3Input;
        Stage4Input stage4Input;
        Stage2Result stage2Result;
        Stage3Result stage3Result;
        Stage4Result stage4Result;
        Stage5Input input;
        Stage5Result result;
    };
    static constexpr auto input = &Model::input;
    static constexpr auto result = &Model::result;

    static const DialogLayout inputLayout;    // transfers the input record
    static const DialogLayout resultsLayout;  // shows the result record
    static constexpr bool closeNamesSelf = true;

    static void calculate(Model& model) {
        calculateStage5(model.stage1, model.stage4Result, model.input, model.result);
    }
    static void prefill(Model& model, const ChainRecords& chain);
    static void store(const Model& model, ChainRecords& chain);
};
