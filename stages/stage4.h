#pragma once

// Stage 4: useful temperature differences for equal heat-transfer surfaces.

struct Stage2Input;
struct Stage2Result;
struct Stage3Result;
struct DialogLayout;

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

static_assert(sizeof(Stage4Input) == 9 * sizeof(double));
static_assert(sizeof(Stage4Result) == 19 * sizeof(double));

// Reads heatingSteamTemp and condenserVaporTemp of stage 2's input,
// secondaryVaporTemp and hydraulicLossSum of its result, and tempDepression
// and tempDepressionSum of stage 3. Every value is stored as it is computed;
// the caller checks the floating-point flags after.
void calculateStage4(const Stage2Input& stage2in, const Stage2Result& stage2,
                     const Stage3Result& stage3, const Stage4Input& in, Stage4Result& out);

extern const DialogLayout stage4InputLayout;    // transfers Stage4Input
extern const DialogLayout stage4ResultsLayout;  // shows Stage4Result, field for field
