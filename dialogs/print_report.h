#pragma once

#include "stages/chain_records.h"

// Prints the report of all seven stages to the printer device: a file named
// PRN in the current directory (a regular file, a character device or a pipe
// with a reader), written in code page 866 with one line feed after each
// line, never waiting for it. Asks the user to get the printer ready first
// and warns when it cannot be opened or a write fails. Returns true when
// every line was written.
bool printReport(const ChainRecords& records);
