#pragma once

#include <string>

#include "plant/read_plant.h"

// A plant file as text (UTF-8): the stages and keys the file gives, in
// stage and field order, every value the text typed into its field: a TOML
// number where the reader would type the same text for it, a string
// otherwise, so that reading it back types the same texts. An automatic
// field that no stage run typed is written as the file gave it: "auto" or
// { pressure = P }. The solute of [solution] comes first.
std::string plantText(const PlantFile& plant);

// Where a field of stage n (1 to 7) comes from, for a message (UTF-8): the
// file, the line and the key with the text typed, "plant.toml:15: feedRate =
// "1,5"" (a per-effect field adds its effect); for a field the file does not
// give, the stage's table and the key it lacks.
std::string fieldPlace(const PlantFile& plant, int n, int field);
