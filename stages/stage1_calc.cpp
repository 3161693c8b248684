/*
 * Computes the evaporated water from the solute balance, then the concentration leaving each
 * effect, assuming that each evaporates a third.
 */
#include "stages/stage1.h"

void calculateStage1(Stage1Data& d) {
    d.evaporatedWater = (1 - d.initialConc / d.finalConc) * d.feedRate;
    // With G 900, X1 10 and X2 30, W is 600 and the concentrations are 12.86, 18 and 30; the last
    // equals X2.
    d.effectConc[0] = (d.feedRate * d.initialConc) / (d.feedRate - d.evaporatedWater / 3.0);
    d.effectConc[1] = (d.feedRate * d.initialConc) / (d.feedRate - (d.evaporatedWater * 2.0) / 3.0);
    d.effectConc[2] = (d.feedRate * d.initialConc) / (d.feedRate - d.evaporatedWater);
}
