#pragma once

// Stage 5: heat balance of the three effects.

struct Stage1Data;
struct Stage4Result;
struct DialogLayout;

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

static_assert(sizeof(Stage5Input) == 18 * sizeof(double));
static_assert(sizeof(Stage5Result) == 10 * sizeof(double));

// Solves the heat balances. Reads feedRate, initialConc, evaporatedWater and
// effectConc of stage 1 and surfaceBoilingTemp of stage 4. Every value is
// stored as it is computed; the caller checks the floating-point flags after.
void calculateStage5(const Stage1Data& stage1, const Stage4Result& stage4, const Stage5Input& in,
                     Stage5Result& out);

extern const DialogLayout stage5InputLayout;    // transfers Stage5Input
extern const DialogLayout stage5ResultsLayout;  // shows Stage5Result, field for field
