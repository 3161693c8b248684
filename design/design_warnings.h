#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/iterate_design.h"
#include "plant/read_plant.h"

// The warnings of a batch run, each one line starting "Предупреждение:"
// (code page 866, with its line feed), for what runs but is likely a slip:
// - in an effect, stage 6's coefficient (W/(m2*K)) and 1000 times stage 4's
//   (kW/(m2*K) expected) differ by more than a factor of 10 (the first
//   pass; effects whose coefficient is "auto" are left out);
// - stage 6's specificVaporizationHeat is below 1e4 (J/kg expected);
// - with unconvergedTolerance (a run without the iteration), the first
//   pass's surfaces do not agree within it;
// and for what cannot be built, from the last pass's records of the stages
// that ran through and the summary:
// - the steam economy (with the feed counted, if it is) above the number of
//   effects;
// - stage 5's evaporation, heating steam or heat load of an effect at or
//   below zero, or a feed hotter than effect 1's boiling temperature;
// - stage 4's useful temperature difference of an effect below 1 deg C,
//   with the depressions against the span from live steam to condenser;
// - a surface an effect needs, or stage 7's, outside 0.1 to 10,000 m2.
std::vector<std::string> designWarnings(const PlantFile& plant, const Iteration& iteration,
                                        std::optional<double> unconvergedTolerance,
                                        const std::optional<DesignSummary>& summary);
