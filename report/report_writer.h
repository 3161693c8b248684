#pragma once

#include <ostream>

#include "stages/chain_records.h"

// Number of lines writeReport writes, each ended by a line feed.
inline constexpr int kReportLineCount = 200;

// Writes the report of every stage's own records, its lines in code page
// 866, flushing after each line. Returns false as soon as the stream is not
// good after a line; true when all lines were written. Opens and closes
// nothing.
bool writeReport(std::ostream& out, const ChainRecords& r);
