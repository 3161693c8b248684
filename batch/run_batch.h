#pragma once

#include <cstdio>

// Exit statuses of the batch front end; kBatchNotWritten: a report or an
// output could not be written.
enum BatchStatus {
    kBatchOk = 0,
    kBatchRefused = 1,
    kBatchBadInput = 2,
    kBatchNotWritten = 3,
    kBatchNotConverged = 4,
};

struct Options;
// The whole run of --batch: reads the file, runs the chain, prints the
// results and writes the report. Messages go to err, results to out, both in
// UTF-8. Results that cannot be written stop the run before the report.
// Returns the exit status.
int runBatch(const Options& options, std::FILE* out, std::FILE* err);
