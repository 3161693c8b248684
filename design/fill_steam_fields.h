#pragma once

#include <optional>
#include <string>

#include "plant/plant.h"
#include "plant/steam_fields.h"
#include "stages/chain_records.h"

// The value the row s fills into the field f, in the field's unit, from the
// state point in chain, whose value goes to at; nothing where that is
// outside the range of steam/.
std::optional<double> steamFieldValue(const SteamField& s, const PlantField& f,
                                      const ChainRecords& chain, double& at);

// Types the automatic fields of a stage that are water or steam properties
// (plant/steam_fields.h) from their state points in chain. On a state point
// outside the range of steam/ returns false with message (code page 866)
// naming the field, the temperature or pressure and the range.
bool fillSteamFields(PlantStage& stage, const ChainRecords& chain, std::string& message);

// Empties what fillSteamFields types into a stage: for one a run does
// not reach, so that no text of an earlier run stays.
void clearSteamFields(PlantStage& stage);
