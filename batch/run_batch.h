#pragma once

#include <cstdio>

// Exit statuses of the batch front end.
enum BatchStatus {
    kBatchOk = 0,
    kBatchRefused = 1,
    kBatchBadInput = 2,
    kBatchReportFailed = 3,
    kBatchNotConverged = 4,
};

struct Options;
// The whole run of --batch: reads the file, runs the chain (with --iterate,
// its passes), writes the report and prints the results. Messages and
// warnings go to err, results to out, both in UTF-8. Returns the exit status.
int runBatch(const Options& options, std::FILE* out, std::FILE* err);
