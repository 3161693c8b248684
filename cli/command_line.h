#pragma once

// The program started with arguments: --help, --version, --template or
// --batch (batch/options.h). Never touches the terminal. Returns the exit
// status.
int runCommandLine(int argc, const char* const* argv);
