#pragma once

// Stage 2: first distribution of temperatures over the three effects.

struct DialogLayout;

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

static_assert(sizeof(Stage2Input) == 8 * sizeof(double));
static_assert(sizeof(Stage2Result) == 13 * sizeof(double));

// Divides the useful temperature difference equally among the effects. Every
// value is stored as it is computed; the caller checks the floating-point
// flags after.
void calculateStage2(const Stage2Input& in, Stage2Result& out);

extern const DialogLayout stage2InputLayout;    // transfers Stage2Input
extern const DialogLayout stage2ResultsLayout;  // shows the first 12 values of Stage2Result
