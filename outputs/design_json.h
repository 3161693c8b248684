#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "design/design_run.h"
#include "plant/read_plant.h"
#include "sweep/sweep_grid.h"

// The name and version of the JSON document's format.
inline constexpr const char* kResultsSchema = "evaporator-results/2";

// The JSON document of one design (UTF-8, one line, no line feed): the
// program, the plant file, every stage's texts as typed, its input and result
// records whole (their members named as the layouts name them, with those no
// field shows, such as stage 2's hydraulicLossSum), its status, whether its
// surfaces agree, its message, the cause of a failed check and the place of
// a refused value, the warnings, the summary figures, the unit of every
// figure and record member and, with iterate, the passes. A number
// is written so that it reads back as the same double; a non-finite one as
// "nan", "inf" or "-inf".
std::string designJson(std::string_view plantFile, const PlantFile& plant, const DesignRun& run,
                       bool iterate);

// Appends the document of one point of a sweep: the design's document of
// the plant file with the point's values typed in, with a "sweep" member that
// holds the point's number (from 1) and the swept values by key.
void appendSweepPointJson(std::string& out, std::string_view plantFile, const PlantFile& plant,
                          const DesignRun& run, const SweepGrid& grid, std::size_t point,
                          bool iterate);
