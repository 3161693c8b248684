#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "design/design_summary.h"
#include "design/iterate_design.h"
#include "plant/read_plant.h"

// How a design ended.
enum class DesignStatus { ok, refused, failed, notConverged };

// The status as the sweep's rows and the JSON document name it: "ok",
// "refused" (a stage refused its input), "failed" (a calculation failed),
// "not converged" (the surfaces do not agree: --iterate ended in a cycle or
// at --max-passes, or without it the first approximation is off).
const char* statusName(DesignStatus status);

// One design as one --batch run computes it: the chain once, or with
// --iterate its passes.
struct DesignRun {
    // The passes, and the last one's file as typed, run and records.
    Iteration iteration;
    DesignStatus status = DesignStatus::ok;
    // Whether the surfaces agree: with --iterate, the last pass's; without
    // it, the first approximation's within the tolerance. None when no pass
    // ran through stages 4 to 7 or a stage refused. A design whose surfaces
    // do not agree is "not converged".
    std::optional<bool> converged;
    int stage = 0;        // the stage that refused or failed; 0 otherwise
    std::string message;  // its message, code page 866, as its box shows it
    // The math library's lines ("pow: DOMAIN error") in order, then the
    // design's warnings ("Предупреждение: ...": the solution's values of
    // the last pass outside their correlations' ranges, then those of
    // design_warnings.h), code page 866, without line feeds.
    std::vector<std::string> warnings;
    // The last pass's figures, when stages 4 to 7 ran through (also without
    // convergence), with the feed counted when the file gives its
    // temperature.
    std::optional<DesignSummary> summary;

    const ChainRecords& chain() const { return iteration.chain; }
};

// The chain run once, as a pass when it ran through stages 4 to 7; a run
// that went through ends "converged": nothing is left to repeat.
// With head, the stages it holds are not run again: the chain goes on from
// its records at head->next. The file's copy is assigned into storage's
// (a file of the same shape keeps its storage; with headKept storage is an
// earlier design's file of the same head, assignHeadedPlant).
Iteration runOnce(const PlantFile& plant, const DesignHead* head = nullptr, PlantFile storage = {},
                  bool headKept = false);

// How a design is run.
struct DesignOptions {
    bool iterate = false;  // repeat stages 4 to 7 until the surfaces agree
    // How far the surfaces may differ, a fraction of their mean: for the
    // iteration, and without it for the warning of a first approximation
    // that did not converge.
    double tolerance = IterateOptions{}.tolerance;
    int maxPasses = IterateOptions{}.maxPasses;  // with iterate
};

// Runs the design of the plant file as one --batch run does, on the calling
// thread (several threads may run designs at once). The math library's
// lines are kept in warnings instead of written.
// With head (designHead of a file that types the same texts into the stages
// before head->next), those stages are not run again: the same run, byte for
// byte, as without it.
DesignRun runDesign(const PlantFile& plant, const DesignOptions& options,
                    const DesignHead* head = nullptr);
// The same into run, which a thread's designs share from one to the next:
// what it held is replaced, but its copy of the file keeps its storage. With
// headKept, run is the design before on this thread, of the same head and
// a file that differs from plant only in what a sweep types
// (assignHeadedPlant).
void runDesign(DesignRun& run, const PlantFile& plant, const DesignOptions& options,
               const DesignHead* head, bool headKept);

// The stages before next of plant run once, for the designs of files that
// differ from it only in the texts, "auto" and pressures of the fields
// typed (the swept fields of a sweep, from stage next on), with its texts
// converted once. Call it on the thread that runs those designs. When a
// stage before next refuses, the head shares nothing but the conversions
// (next 1): each design runs whole.
DesignHead designHead(const PlantFile& plant, int next, const DesignOptions& options,
                      std::span<const FieldPlace> typed);

// Whether the file gives all seven stages, as a plot needs.
bool givesEveryStage(const PlantFile& plant);
