#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "design/fill_solution_fields.h"
#include "plant/read_plant.h"
#include "stages/chain_records.h"
#include "stages/stage_list.h"

// The size of the largest result record of the stages.
inline constexpr std::size_t kLargestResult = []<class... Stage>(std::tuple<Stage...>*) {
    return std::max({sizeof(std::declval<typename Stage::Model&>().*Stage::result)...});
}(static_cast<AllStages*>(nullptr));

// A stage's results as its results dialog shows them, kept as a copy of its
// record until they are printed.
struct StageResults {
    int stage;
    const DialogLayout* layout;
    bool fromFirstResult;                     // stage 1 shows its results in its input dialog
    std::array<char, kLargestResult> record;  // what the dialog's fields transfer
};

// What a run of the chain ended in.
struct ChainRun {
    int refusedStage = 0;  // the stage whose check or calculation refused; 0: every stage given ran
    int refusedField = -1;  // the index in that stage's fields of the field whose text its check
                            // refused; -1 for a stage's own check or a failed calculation
    bool inputRefused = false;  // the stage refused its input; otherwise its calculation failed
    std::string message;        // the refusal as its box shows it (code page 866)
    // A calculation that failed its floating-point check: its cause
    // (design/failure_cause.h); empty otherwise.
    std::string cause;
    std::vector<StageResults> results;  // of the stages that ran, in order
    // The solution's values typed outside their correlations' data, in order.
    std::vector<SolutionPoint> warnings;

    bool ok() const { return refusedStage == 0; }
};

// Runs the stages the file gives from first to last (1 to 7), each as if
// its texts had been typed into its new input dialog and "Задано" pressed,
// every stage taking over the records of the stages before it in chain
// (zeros for a stage not run), until one refuses. Right before a stage runs,
// its automatic water and steam properties are typed into plant from chain
// (design/fill_steam_fields.h), and the solution's (design/fill_solution_fields.h)
// at the effects' concentrations conc (null: stage 1's in chain); a state
// point out of their range refuses the stage. Those of the stages in the
// range that do not run are left empty.
//
// With kept, a stage's text equal to the one kept for it takes its kept
// conversion (core/numeric_field.h) instead of being converted again.
using StageConversions = std::array<KeptConversions, kStageCount>;
ChainRun runChain(PlantFile& plant, ChainRecords& chain, int first = 1, int last = kStageCount,
                  const EffectConcentrations* conc = nullptr,
                  const StageConversions* kept = nullptr);

// The texts of every stage the file gives, converted once.
StageConversions keepStageConversions(const PlantFile& plant);

// Puts the results and warnings of before ahead of those of run.
void prependRun(ChainRun& run, const ChainRun& before);

// A field of a file: its stage (1 to 7) and its index in the stage's fields.
struct FieldPlace {
    int stage = 0;
    std::size_t field = 0;
};

// What the designs of a sweep share when they differ only in stages from
// next on: the stages before next, run once, from whose records each design
// goes on (design/design_run.h, designHead). With --iterate those before
// the passes' first stage are apart from those of the first pass.
struct DesignHead {
    int next = 1;     // the first stage a design runs itself; 1 when none is shared
    PlantFile plant;  // the file as typed into the stages before next, without the later ones
    // The records and run of the stages before the passes (all before next
    // without --iterate).
    ChainRecords before{};
    ChainRun beforeRun;
    // The records of every stage before next, and the run of the first
    // pass's stages among them (--iterate).
    ChainRecords chain{};
    ChainRun passRun;
    StageConversions conversions;  // the file's texts
};

// Makes to the file with the stages before head->next as typed into them
// (plant itself without head), by assignment: a file of the same shape
// keeps its storage. With headKept, to holds an earlier design's file of the
// same head, a file that differs from plant only in what a sweep types (the
// fields' texts, "auto" and pressures): only those of the stages from
// head->next on are assigned.
void assignHeadedPlant(PlantFile& to, const PlantFile& plant, const DesignHead* head,
                       bool headKept = false);
