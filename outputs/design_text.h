#pragma once

#include <string>
#include <vector>

#include "design/design_run.h"
#include "design/design_summary.h"
#include "design/iterate_design.h"

// The texts the batch front end prints about a design, code page 866, each
// line ended by a line feed.

// The table of the passes: per pass and effect the loads and coefficients
// typed into stage 4, its useful temperature differences and the surfaces
// they need; per pass the spread, stage 7's surface, the steam consumption
// and the tube count. firstStage is the first stage each pass ran.
std::string passTableText(const std::vector<DesignPass>& passes, int firstStage = kIteratedStage);

// What a run ends its results with: the summary's figures
// (design/design_summary.h), those of the feed when it is counted.
std::string summaryText(const DesignSummary& summary);

// Why the iteration stopped without agreeing (a cycle or the pass limit):
// one line with the number of passes and the last spread.
std::string notConvergedText(const Iteration& iteration, double tolerance);

// "Расчет N: " and the refusal of the stage that stopped the last pass,
// after the place of the refused text and, for a pass after the first,
// "Проход N: " (UTF-8, ended by a line feed); a calculation that failed its
// floating-point check adds its cause as a line of its own.
std::string refusalText(const Iteration& iteration);

// What standard output shows of a run: with iterate, the table of the
// passes; then, for a run that went through, the results of its last pass
// and the summary. A refused first pass shows the results of the stages
// that ran.
std::string designResultsText(const DesignRun& run, bool iterate);
