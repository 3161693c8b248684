#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/design_run.h"
#include "sweep/sweep_grid.h"

// The plot of a sweep for --plot, a standalone SVG 1.1 document in UTF-8.

// What the plot of a sweep shows of a point: per panel, the figure of the
// summary plotted there (design/design_summary.h), the mean of its effects.
struct SweepPlotPoint {
    bool shown = false;     // the point ran through all seven stages
    bool converged = true;  // its surfaces agree; a mark is drawn hollow otherwise
    std::array<double, kPlotPanels> value{};
};
SweepPlotPoint plotPoint(const DesignRun& run);

// The panels of the summary's figures against the first key of the grid, one curve for each
// combination of the values of the other keys; points holds one entry per point of the grid.
std::string sweepPlot(const SweepGrid& grid, const std::vector<SweepPlotPoint>& points);
