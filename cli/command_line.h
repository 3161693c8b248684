#pragma once

#include "cli/open_plant.h"

// What runCommandLine returns for a plant file the interactive program
// opens.
inline constexpr int kOpenInteractive = -1;

// The program started with arguments: --help, --version, --template,
// --batch or --steam, run here without touching the terminal, returning the
// exit status; or a plant file for the interactive program ([--read-only]
// FILE), read and checked into opened (kOpenInteractive), or refused as
// --batch refuses it.
int runCommandLine(int argc, const char* const* argv, OpenedPlant& opened);
