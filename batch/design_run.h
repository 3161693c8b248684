#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/design_summary.h"
#include "batch/iterate_design.h"
#include "batch/plant_file.h"

struct Options;

// How a design ended.
enum class DesignStatus { ok, refused, failed, notConverged };

// The status as the sweep's rows and the JSON document name it: "ok",
// "refused" (a stage refused its input), "failed" (a calculation failed),
// "not converged" (--iterate: a cycle or --max-passes).
const char* statusName(DesignStatus status);

// One design as one --batch run computes it: the chain once, or with
// --iterate its passes.
struct DesignRun {
    // The passes, and the last one's file as typed, run and records.
    Iteration iteration;
    DesignStatus status = DesignStatus::ok;
    int stage = 0;        // the stage that refused or failed; 0 otherwise
    std::string message;  // its message, code page 866, as its box shows it
    // The math library's lines ("pow: DOMAIN error") in order, then the
    // design's warnings ("Предупреждение: ..."), code page 866, without
    // line feeds.
    std::vector<std::string> warnings;
    // The last pass's figures, when stages 4 to 7 ran through (also without
    // convergence).
    std::optional<DesignSummary> summary;

    const ChainRecords& chain() const { return iteration.chain; }
};

// The chain run once, as a pass when it ran through stages 4 to 7; a run
// that went through ends "converged": nothing is left to repeat.
Iteration runOnce(const PlantFile& plant);

// Runs the design of the plant file as one --batch run does (with
// --iterate, --tolerance and --max-passes as the options ask), on the
// calling thread (several threads may run designs at once). The math
// library's lines are kept in warnings instead of written.
DesignRun runDesign(const PlantFile& plant, const Options& options);

// Whether the file gives all seven stages, as a plot needs.
bool givesEveryStage(const PlantFile& plant);
