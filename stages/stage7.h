#pragma once

// Stage 7: heat-transfer surface and number of heating tubes.

struct Stage3Input;
struct Stage4Input;
struct Stage4Result;
struct Stage5Result;
struct Stage6Input;
struct DialogLayout;

struct Stage7Input {
    double tubeOuterDiameter;  // m
};

struct Stage7Result {
    double usefulTempDiff[3];       // redistributed, deg C
    double heatTransferSurface[3];  // m2
    double usefulTempDiffSum;       // deg C
    double tubeCount;               // not rounded
};

static_assert(sizeof(Stage7Input) == 1 * sizeof(double));
static_assert(sizeof(Stage7Result) == 8 * sizeof(double));

// Reads tubeLength of stage 3, the heatTransferCoeff entered in stage 4 (not
// the one computed in stage 6), usefulTempDiffSum of stage 4, heatLoad of
// stage 5 and wallThickness of stage 6. Every value is stored as it is
// computed; the caller checks the floating-point flags after.
void calculateStage7(const Stage3Input& stage3, const Stage4Input& stage4in,
                     const Stage4Result& stage4, const Stage5Result& stage5,
                     const Stage6Input& stage6, const Stage7Input& in, Stage7Result& out);

extern const DialogLayout stage7InputLayout;    // transfers Stage7Input
extern const DialogLayout stage7ResultsLayout;  // shows Stage7Result, field for field
