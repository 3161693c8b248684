#pragma once

#include <string>
#include <vector>

#include "design/design_summary.h"
#include "design/iterate_design.h"

// The texts the batch front end prints about a design, code page 866, each
// line ended by a line feed.

// The table of the passes: per pass and effect the loads and coefficients
// typed into stage 4, its useful temperature differences and the surfaces
// they need; per pass the spread, stage 7's surface, the steam consumption
// and the tube count.
std::string passTableText(const std::vector<DesignPass>& passes);

// What a run ends its results with: evaporated water, steam consumption,
// steam economy, the surfaces with their spread, the tube count.
std::string summaryText(const DesignSummary& summary);

// Why the iteration stopped without agreeing (a cycle or the pass limit):
// one line with the number of passes and the last spread.
std::string notConvergedText(const Iteration& iteration, double tolerance);
