#pragma once

#include <string>

#include "plant/read_plant.h"

// Checks that a driver of this run types every field the file gives as
// "auto": the water and steam properties (plant/steam_fields.h) always, the
// solution's (plant/solution_fields.h) that the file's solute has, the
// iteration's fields of stage 4 with iterate. On the first field that none
// does (the first in the file), returns false and sets error to one line
// (UTF-8) naming the file, the line and the key.
bool checkAutomaticFields(const PlantFile& plant, bool iterate, std::string& error);
