#pragma once

#include <string>

#include "design/design_run.h"

// The plot of one design for --plot, a standalone SVG 1.1 document in UTF-8:
// the temperature profile of the three effects (heating steam, solution in
// the tubes and at its upper level, secondary vapour, with the useful
// temperature differences, the hydrostatic and the temperature depressions
// marked) and the surface of each effect. run must have a summary (all seven
// stages ran).
std::string designPlot(const DesignRun& run);
