#pragma once

#include <cstdio>
#include <string>

#include "batch/plant_file.h"
#include "stages/chain_records.h"

// Runs the stages the file gives, in order 1 to 7, each as if its texts had
// been typed into its new input dialog and "Задано" pressed, every stage
// taking over the records of the stages before it (zeros for a stage not
// run). After each stage that succeeds, appends its results as its dialog
// shows them (code page 866) to results. Returns the number of the stage
// whose check or calculation refused, with its message (code page 866), or
// 0 when every stage given ran.
int runChain(const PlantFile& plant, ChainRecords& chain, std::string& results,
             std::string& message);

// Exit statuses of the batch front end; kBatchNotWritten: a report or an
// output could not be written.
enum BatchStatus { kBatchOk = 0, kBatchRefused = 1, kBatchBadInput = 2, kBatchNotWritten = 3 };

struct Options;
// The whole run of --batch: reads the file, runs the chain, prints the
// results and writes the report. Messages go to err, results to out, both in
// UTF-8. Results that cannot be written stop the run before the report.
// Returns the exit status.
int runBatch(const Options& options, std::FILE* out, std::FILE* err);
