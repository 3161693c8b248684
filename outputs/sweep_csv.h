#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "design/design_run.h"
#include "sweep/sweep_grid.h"

// The CSV of a sweep (outputs/csv.h): the swept keys, the status, whether
// the surfaces agree, the stage and message of a point that did not run
// through, the cause of a failed check, the place of a refused value, the
// number of warnings and their texts, and the summary's figures
// (design/design_summary.h), one column each per effect; the feed's only
// when the file gives its temperature.

// The names of the columns.
std::vector<std::string> sweepCsvHeader(const SweepGrid& grid, bool feed);

// A worker's last row's warnings, code page 866 and UTF-8, and its figures
// with their texts: the next row takes the UTF-8 of a warning whose text is
// the same, and the text of a figure that is the same bits.
struct SweepCsvTexts {
    std::vector<std::string> warnings, utf8;
    std::vector<double> figures;
    std::vector<std::string> figureTexts;
};

// Appends the record of a point: the swept values as typed, the status,
// "true" or "false" (empty when no pass ran through), the stage, the message
// as one line, the cause, the refused value's file, line, key and effect,
// the warnings and their texts joined by " | ", and the figures, empty
// unless all seven stages ran. last holds the row's warnings afterwards.
void appendSweepCsvRow(std::string& out, const SweepGrid& grid, std::size_t point,
                       const DesignRun& run, bool feed, SweepCsvTexts& last);
