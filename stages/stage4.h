#pragma once

// Stage 4: useful temperature differences for equal heat-transfer surfaces.

#include "stages/stage.h"
#include "stages/stage3.h"

struct Stage4Input {
    double waterBoilingTemp[3];   // at the mid-tube pressure, deg C
    double heatLoad[3];           // any unit, the same for all three
    double heatTransferCoeff[3];  // any unit, the same for all three
};

struct Stage4Result {
    double steamTemp[3];              // heating steam, deg C
    double tubeBoilingTemp[3];        // solution in the tubes, deg C
    double secondaryVaporTemp[3];     // deg C
    double surfaceBoilingTemp[3];     // solution at its upper level, deg C
    double hydrostaticDepression[3];  // deg C
    double usefulTempDiff[3];         // deg C
    double usefulTempDiffSum;         // deg C
};

// Reads heatingSteamTemp and condenserVaporTemp of stage 2's input,
// secondaryVaporTemp and hydraulicLossSum of its result, and tempDepression
// and tempDepressionSum of stage 3. Every value is stored as it is computed;
// the caller checks the floating-point flags after.
void calculateStage4(const Stage2Input& stage2in, const Stage2Result& stage2,
                     const Stage3Result& stage3, const Stage4Input& in, Stage4Result& out);

struct Stage4 {
    // Its own records in the chain (stages/chain_records.h).
    struct Own {
        Stage4Input stage4Input;
        Stage4Result stage4Result;
    };
    struct Model {
        Stage1Data stage1;
        Stage2Input stage2Input;
        Stage3Input stage3Input;
        Stage2Result stage2Result;
        Stage3Result stage3Result;
        Stage4Input input;
        Stage4Result result;
    };
    static constexpr auto input = &Model::input;
    static constexpr auto result = &Model::result;

    static const DialogLayout inputLayout;    // transfers the input record
    static const DialogLayout resultsLayout;  // shows the result record
    static constexpr bool closeNamesSelf = true;

    static void calculate(Model& model) {
        calculateStage4(model.stage2Input, model.stage2Result, model.stage3Result, model.input,
                        model.result);
    }
    static void prefill(Model& model, const ChainRecords& chain);
    static void store(const Model& model, ChainRecords& chain);
};
