#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/design_summary.h"
#include "batch/plant_file.h"
#include "stages/chain_records.h"

struct Options;

// How a design ended.
enum class DesignStatus { ok, refused, failed };

// The status as the sweep's rows and the JSON document name it: "ok",
// "refused" (a stage refused its input), "failed" (a calculation failed).
const char* statusName(DesignStatus status);

// One design as one --batch run computes it.
struct DesignRun {
    ChainRecords chain{};  // every stage's own records; zeros for a stage not run
    DesignStatus status = DesignStatus::ok;
    int stage = 0;        // the stage that refused or failed; 0 when ok
    std::string message;  // its message, code page 866, as its box shows it
    // The run's warnings in order, code page 866, without line feeds: the
    // math library's lines ("pow: DOMAIN error").
    std::vector<std::string> warnings;
    std::optional<DesignSummary> summary;  // when all seven stages ran
};

// Runs the design of the plant file as one --batch run does, on the calling
// thread (several threads may run designs at once). The math library's lines
// are kept in warnings instead of written. When results is not null, the
// results text (code page 866) of the stages that ran is appended to it.
// options is what the run is asked for; the plain chain reads none of it.
DesignRun runDesign(const PlantFile& plant, const Options& options, std::string* results);

// Whether the file gives all seven stages, as a summary or a plot needs.
bool givesEveryStage(const PlantFile& plant);
