#pragma once

#include <cstdint>

// Command values and button flags: the framework's standard ones, used by
// its own views, and the program's own, used by the layout tables, the
// dialogs and the menu. The values are fixed.

// Standard commands of the framework.
enum : std::uint16_t {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,

    // Broadcasts used among the framework's own views.
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmGrabDefault = 61,
    cmReleaseDefault = 62,
};

// Button flags.
enum : std::uint16_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,
    bfBroadcast = 0x04,
};

// The program's own commands. Stage N runs on cmStage1 + N - 1
// (stages/stage_list.h: stageCommand).
enum : std::uint16_t {
    cmStage1 = 201,
    cmCheckLimits = 1000,
    cmGiven = 1100,
    cmPrintReport = 1202,
};
