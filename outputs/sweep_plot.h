#pragma once

#include <string>

#include "outputs/sweep_plot_points.h"
#include "sweep/sweep_grid.h"

// The plot of a sweep for --plot, a standalone SVG 1.1 document in UTF-8.

// The panels of the summary's figures against the first key of the grid, one curve for each
// combination of the values of the other keys (the first SweepPlotPoints::kMostCurves), from
// the points kept of the sweep.
std::string sweepPlot(const SweepGrid& grid, const SweepPlotPoints& points);
