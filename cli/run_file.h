#pragma once

#include <cstdio>

#include "cli/exit_status.h"

struct Options;
// The whole run of --batch: reads the file, runs the chain, prints the
// results and writes the report. Messages go to err, results to out, both in
// UTF-8. Results that cannot be written stop the run before the report.
// Returns the exit status.
int runBatch(const Options& options, std::FILE* out, std::FILE* err);
