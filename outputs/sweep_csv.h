#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "design/design_run.h"
#include "sweep/sweep_grid.h"

// The CSV of a sweep (outputs/csv.h): the swept keys, the status, the stage
// and message of a point that did not run through, and the summary's
// figures (design/design_summary.h), one column each per effect.

// The names of the columns.
std::vector<std::string> sweepCsvHeader(const SweepGrid& grid);

// Appends the record of a point: the swept values as typed, the status, the
// stage, the message as one line and the figures, empty unless all seven
// stages ran. row is scratch space kept between calls.
void appendSweepCsvRow(std::string& out, const SweepGrid& grid, std::size_t point,
                       const DesignRun& run, std::vector<std::string>& row);
