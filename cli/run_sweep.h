#pragma once

#include <cstdio>

#include "plant/read_plant.h"

struct Options;

// The whole run of --batch with --sweep: the grid of the --sweep arguments
// over the plant file, every point run as one --batch run of the file with
// the point's values typed in, on --jobs threads. Standard output gets CSV
// (a header row, then one row a point, in grid order) or with --results json
// one document a line; no report is written. With --plot, the plot of the
// sweep goes to its file at the end. A progress bar goes to err while it is
// a terminal. Returns the exit status: 0 once the sweep ran, whatever its
// points gave; 2 for a bad sweep (a one-line message on err); 3 when the
// output or the plot could not be written.
int runSweep(const Options& options, const PlantFile& plant, std::FILE* out, std::FILE* err);
