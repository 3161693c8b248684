#pragma once

// Stage 3: temperature depressions and the data of the hydrostatic depression.

struct Stage2Input;
struct Stage2Result;
struct DialogLayout;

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

static_assert(sizeof(Stage3Input) == 13 * sizeof(double));
static_assert(sizeof(Stage3Result) == 10 * sizeof(double));

// Reads normalDepression of stage 2's input and secondaryVaporTemp of its
// result. Every value is stored as it is computed; the caller checks the
// floating-point flags after.
void calculateStage3(const Stage2Input& stage2in, const Stage2Result& stage2, const Stage3Input& in,
                     Stage3Result& out);

extern const DialogLayout stage3InputLayout;    // transfers Stage3Input
extern const DialogLayout stage3ResultsLayout;  // shows Stage3Result, field for field
