#pragma once

#include <array>

#include "stages/chain_records.h"

// The figures of a whole design that the command line reports after a run:
// what the results text ends with, what a sweep row and the JSON document
// hold, and what the iteration checks.
struct DesignSummary {
    double evaporatedWater;         // W of stage 1, kg/h
    double heatingSteamFlow;        // D of stage 5, kg/h
    double steamEconomy;            // W / D, kg of water per kg of steam
    std::array<double, 3> surface;  // F[k] = Q5[k] / (K6[k] / 1000 * dt4[k]), m2
    double surfaceSpread;           // (max F - min F) / mean F, a fraction
    double tubeCount;               // of stage 7, not rounded
};

// The summary of the records of a chain that ran through stage 7. The
// surfaces use stage 5's loads, stage 6's coefficients (W/(m2*K)) and
// stage 4's useful temperature differences, so they are the surfaces the
// design needs whatever stage 4 was given.
DesignSummary summarizeDesign(const ChainRecords& chain);
