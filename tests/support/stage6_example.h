#pragma once

#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"

// The worked effect of the film-temperature search in all three effects:
// 130 deg steam, tubes of 4 m, useful difference 20 deg; each search ends at
// its 36th trial.
struct Stage6Example {
    Stage3Input stage3{};
    Stage4Result stage4{};
    Stage5Input stage5{};
    Stage6Input in{};

    Stage6Example() {
        stage3.tubeLength = 4;
        for (int k = 0; k < 3; ++k) {
            stage3.solutionDensity[k] = 1200;
            stage4.steamTemp[k] = 130;
            stage4.usefulTempDiff[k] = 20;
            stage5.solutionHeatCapacity[k] = 3.8;
            in.secondaryVaporDensity[k] = 1.5;
            in.specificVaporizationHeat[k] = 2200000;
            in.solutionViscosity[k] = 0.001;
            in.solutionConductivity[k] = 0.6;
            in.surfaceTension[k] = 0.07;
        }
        in.wallThickness = 0.002;
        in.wallConductivity = 25;
        in.scaleThickness = 0.0005;
        in.scaleConductivity = 2;
    }
};
