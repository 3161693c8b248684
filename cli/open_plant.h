#pragma once

#include <string>

#include "cli/options.h"
#include "plant/read_plant.h"

// The plant file the interactive program opens, read and checked as
// --batch reads it, with the bytes that writing it back edits.
struct OpenedPlant {
    std::string path;
    std::string text;
    PlantFile plant;
    bool readOnly = false;  // --read-only, or a file the user may not write
};

// Reads options.inputFile into opened; on a refusal returns false with
// error set to one line (UTF-8), as --batch gives it.
bool openPlant(const Options& options, OpenedPlant& opened, std::string& error);
