#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/numeric_field.h"
#include "plant/plant.h"
#include "solution/solute.h"
#include "stages/stage_list.h"

// An input file: the stages it gives, [stage1] .. [stage7], each with the
// texts of its input fields in code page 866 exactly as if typed (a field the
// file does not give is empty) and where each came from; a stage without its
// table is not run. [solution] names the solute, whose properties may then
// be "auto" (plant/solution_fields.h).
struct PlantFile {
    std::string name;  // the file's name, for messages
    std::array<std::optional<PlantStage>, kStageCount> stages;
    // [feed] temperature, deg C: the feed's temperature before effect 1. None:
    // the method's assumption, the feed enters at effect 1's boiling
    // temperature.
    std::optional<double> feedTemperature;
    const solution::Solute* solute = nullptr;  // [solution] solute; null without
};

// The table of the feed and its one key.
inline constexpr std::string_view kFeedTable = "feed";
inline constexpr std::string_view kFeedTemperatureKey = "temperature";

// The name messages give the plant file of path: "standard input" for "-".
std::string plantFileName(const std::string& path);

// Reads the bytes of the plant file of path (standard input for "-"), at
// most 1 MiB. On failure returns false with the system's reason or "file too
// large".
bool readPlantBytes(const std::string& path, std::string& text, std::string& reason);

// Reads and checks the text of a TOML input file; name is the file's name
// for the messages. A string value is the text typed into its field; a
// number is typed as its shortest text that reads back as the same value (an
// integer as its digits). A per-effect field is an array of three such
// values. The table [feed] may give the feed's temperature, a number. The
// string "auto" for a numeric key (the whole array of a
// per-effect one, or single elements of a water, steam or solution
// property's, plant/steam_fields.h and plant/solution_fields.h) marks its
// fields automatic, with empty texts: which
// driver may fill them is the caller's to check. { pressure = P } (P > 0,
// kgf/cm2) marks a temperature that takes one automatic too, with its
// pressure; elsewhere it is refused. On failure returns false and sets error
// to one line (UTF-8) naming the file, the line and the key.
bool parsePlantText(std::string_view text, const std::string& name, PlantFile& plant,
                    std::string& error);

// The table of stage n (1 to 7) as a file without it gives it: every field,
// none given.
PlantStage emptyStage(int n);
