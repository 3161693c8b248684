#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "design/design_run.h"
#include "sweep/sweep_grid.h"

// The plots of --plot, standalone SVG 1.1 documents in UTF-8.

// The temperature profile of the three effects (heating steam, solution in
// the tubes and at its upper level, secondary vapour, with the useful
// temperature differences, the hydrostatic and the temperature depressions
// marked) and the surface of each effect. run must have a summary (all seven
// stages ran).
std::string designPlot(const DesignRun& run);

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

// Writes a plot to path (a temporary file beside it replaces it). On failure
// writes "График не записан в PATH: reason" to err and returns false.
bool writePlotFile(const std::string& path, const std::string& svg, std::FILE* err);
