#pragma once

#include <cstdio>
#include <string>

#include "batch/plant_file.h"
#include "stages/chain_records.h"

// Where a chain stopped, and why.
struct ChainStop {
    int stage = 0;              // the stage that refused or failed; 0 when every stage given ran
    bool inputRefused = false;  // its input was refused; otherwise its calculation failed
    std::string message;        // code page 866, as its box shows it
};

// Runs the stages the file gives, in order 1 to 7, each as if its texts had
// been typed into its new input dialog and "Задано" pressed, every stage
// taking over the records of the stages before it (zeros for a stage not
// run). When results is not null, appends after each stage that succeeds
// its results as its dialog shows them (code page 866). Returns the stage
// that stopped the chain, if one did.
ChainStop runChain(const PlantFile& plant, ChainRecords& chain, std::string* results);

// Exit statuses of the batch front end.
enum BatchStatus { kBatchOk = 0, kBatchRefused = 1, kBatchBadInput = 2, kBatchReportFailed = 3 };

struct Options;
// The whole run of --batch: reads the file, runs the chain, writes the
// report and prints the results. Messages go to err, results to out, both in
// UTF-8. Returns the exit status.
int runBatch(const Options& options, std::FILE* out, std::FILE* err);
