#pragma once

// Stage 7: heat-transfer surface and number of heating tubes.

#include "stages/stage.h"
#include "stages/stage6.h"

struct Stage7Input {
    double tubeOuterDiameter;  // m
};

struct Stage7Result {
    double usefulTempDiff[3];       // redistributed, deg C
    double heatTransferSurface[3];  // m2
    double usefulTempDiffSum;       // deg C
    double tubeCount;               // not rounded
};

// Reads tubeLength of stage 3, the heatTransferCoeff entered in stage 4 (not
// the one computed in stage 6), usefulTempDiffSum of stage 4, heatLoad of
// stage 5 and wallThickness of stage 6. Every value is stored as it is
// computed; the caller checks the floating-point flags after.
void calculateStage7(const Stage3Input& stage3, const Stage4Input& stage4in,
                     const Stage4Result& stage4, const Stage5Result& stage5,
                     const Stage6Input& stage6, const Stage7Input& in, Stage7Result& out);

struct Stage7 {
    // Its own records in the chain (stages/chain_records.h).
    struct Own {
        Stage7Input stage7Input;
        Stage7Result stage7Result;
    };
    struct Model {
        Stage1Data stage1;
        Stage2Input stage2Input;
        Stage3Input stage3Input;
        Stage4Input stage4Input;
        Stage5Input stage5Input;
        Stage6Input stage6Input;
        Stage2Result stage2Result;
        Stage3Result stage3Result;
        Stage4Result stage4Result;
        Stage5Result stage5Result;
        Stage6Result stage6Result;
        Stage7Input input;
        Stage7Result result;
    };
    static constexpr auto input = &Model::input;
    static constexpr auto result = &Model::result;

    static const DialogLayout inputLayout;    // transfers the input record
    static const DialogLayout resultsLayout;  // shows the result record
    static constexpr bool closeNamesSelf = true;

    static void calculate(Model& model) {
        calculateStage7(model.stage3Input, model.stage4Input, model.stage4Result,
                        model.stage5Result, model.stage6Input, model.input, model.result);
    }
    static void prefill(Model& model, const ChainRecords& chain);
    static void store(const Model& model, ChainRecords& chain);
};
