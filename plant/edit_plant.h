#pragma once

#include <string>
#include <string_view>

#include "plant/read_plant.h"

// A plant file's text (UTF-8) with the fields of after that differ from
// before written in place; before is what reading text gave (a stage the
// text lacks may be there, with no field given and no opening). A changed
// value replaces the old one where it stands, so that comments, order and
// layout stay; a key the file lacked goes right into its table ("[stageN]",
// an inline table or dotted keys), a table the file lacked is added at the
// end. Values are written as plantText writes them: an automatic field whose
// text is empty stays as the file gave it.
std::string editPlantText(std::string_view text, const PlantFile& before, const PlantFile& after);

// Whether a field of after differs from the same field of before.
bool fieldChanged(const PlantField& before, const PlantField& after);
