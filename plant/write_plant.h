#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plant/read_plant.h"

// A plant file as text (UTF-8): the stages and keys the file gives, in
// stage and field order, every value the text typed into its field: a TOML
// number where the reader would type the same text for it, a string
// otherwise, so that reading it back types the same texts. An automatic
// field that no stage run typed is written as the file gave it: "auto" or
// { pressure = P }. The solute of [solution] comes first.
std::string plantText(const PlantFile& plant);

// One field's value as plantText writes it.
std::string valueText(const PlantField& f);
// The value of a key as plantText writes it: its one field's, or the array
// of its per-effect fields.
std::string keyValueText(std::span<const PlantField> fields);

// Where a field of stage n (1 to 7) comes from, for a message (UTF-8): the
// file, the line and the key with the text typed, "plant.toml:15: feedRate =
// "1,5"" (a per-effect field adds its effect); for a field the file does not
// give, the stage's table and the key it lacks.
std::string fieldPlace(const PlantFile& plant, int n, int field);

// The parts of that place: the file, the line of the value (of the stage's
// table for a key the file does not give), the key and the effect (from 1;
// 0 for a field that is not per effect).
struct FieldWhere {
    std::string file;
    int line;
    std::string_view key;
    int effect;
};
FieldWhere fieldWhere(const PlantFile& plant, int n, int field);
