#pragma once

#include <cstdint>

// The program's own commands; the values are fixed. The framework's
// standard commands (cmOK, cmCancel, ...) are in tui/commands.h.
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
