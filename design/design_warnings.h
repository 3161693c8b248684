#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/iterate_design.h"
#include "plant/read_plant.h"

// The warnings of a batch run, each one line starting "Предупреждение:"
// (code page 866, with its line feed), for what runs but is likely a slip:
// - in an effect, stage 6's coefficient (W/(m2*K)) and 1000 times stage 4's
//   (kW/(m2*K) expected) differ by more than a factor of 10 (first is the
//   first pass; effects whose coefficient is "auto" are left out);
// - stage 6's specificVaporizationHeat is below 1e4 (J/kg expected);
// - with unconvergedTolerance (a run without the iteration), the first
//   pass's surfaces do not agree within it.
// first is null when no pass ran through stages 4 to 7.
std::vector<std::string> designWarnings(const PlantFile& plant, const DesignPass* first,
                                        std::optional<double> unconvergedTolerance);
