#pragma once

#include <string>

#include "batch/plant_file.h"
#include "stages/chain_records.h"

// What a run of the chain ended in.
struct ChainRun {
    int refusedStage = 0;  // the stage whose check or calculation refused; 0: every stage given ran
    int refusedField = -1;  // the index in that stage's fields of the field whose text its check
                            // refused; -1 for a stage's own check or a failed calculation
    std::string message;    // the refusal as its box shows it (code page 866)
    std::string results;    // the results of the stages that ran, as their dialogs show them
                            // (code page 866)

    bool ok() const { return refusedStage == 0; }
};

// Runs the stages the file gives, in order 1 to 7, each as if its texts had
// been typed into its new input dialog and "Задано" pressed, every stage
// taking over the records of the stages before it (zeros for a stage not
// run), until one refuses.
ChainRun runChain(const PlantFile& plant, ChainRecords& chain);
