#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/numeric_field.h"
#include "stages/stage_list.h"

// An input file: the stages it gives, [stage1] .. [stage7], each as the
// texts of its input fields in code page 866 exactly as if typed (a field the
// file does not give is empty); a stage without its table is not run.
struct PlantFile {
    std::array<std::optional<FieldTexts>, kStageCount> stages;
};

// Reads and checks a TOML input file. A string value is the text typed into
// its field; a number is typed as its shortest text that reads back as the
// same value (an integer as its digits). A per-effect field is an array of
// three such values. On failure returns false and sets error to one line
// (UTF-8) naming the file, the line and the key.
bool readPlantFile(const std::string& path, PlantFile& plant, std::string& error);

// Reads a file given as text; name is the file name for the messages.
bool parsePlantText(std::string_view text, const std::string& name, PlantFile& plant,
                    std::string& error);
