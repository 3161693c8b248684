#pragma once

#include <string>

#include "plant/plant.h"
#include "stages/chain_records.h"

// Types the automatic fields of stage n that are water or steam properties
// (plant/steam_fields.h) from their state points in chain. On a state point
// outside the range of steam/ returns false with message (code page 866)
// naming the field, the temperature or pressure and the range.
bool fillSteamFields(int n, PlantStage& stage, const ChainRecords& chain, std::string& message);

// Empties what fillSteamFields types into stage n: for a stage a run does
// not reach, so that no text of an earlier run stays.
void clearSteamFields(int n, PlantStage& stage);
