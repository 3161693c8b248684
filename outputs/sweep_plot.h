#pragma once

#include <string>
#include <vector>

#include "design/design_run.h"
#include "sweep/sweep_grid.h"

// The plot of a sweep for --plot, a standalone SVG 1.1 document in UTF-8.

// What the plot of a sweep shows of a point.
struct SweepPlotPoint {
    bool shown = false;    // the point ran through all seven stages
    double surface = 0;    // the mean of the effects' surfaces F[k], m2
    double steamFlow = 0;  // D, kg/h
    double economy = 0;    // W / D
    double tubeCount = 0;
};
SweepPlotPoint plotPoint(const DesignRun& run);

// The surface, the steam consumption, the steam economy and the tube count
// against the first key of the grid, one curve for each combination of the
// values of the other keys; points holds one entry per point of the grid.
std::string sweepPlot(const SweepGrid& grid, const std::vector<SweepPlotPoint>& points);
