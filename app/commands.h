#pragma once

#include <cstdint>

#include "tui/commands.h"

// The program's own commands; the values are fixed.
enum : std::uint16_t {
    cmStage1 = 201,
    cmStage2 = 202,
    cmStage3 = 203,
    cmStage4 = 204,
    cmStage5 = 205,
    cmStage6 = 206,
    cmStage7 = 207,
    cmCheckLimits = 1000,
    cmGiven = 1100,
    cmPrintReport = 1202,
};
