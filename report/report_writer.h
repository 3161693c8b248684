#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "stages/chain_records.h"

// Number of lines writeReport writes, each ended by a line feed.
inline constexpr int kReportLineCount = 200;

// Writes the report of every stage's own records, its lines in code page
// 866: each line, with its line feed, goes to emit as soon as it is
// complete. Returns false as soon as emit refuses a line (nothing more is
// written); true when all lines went.
bool writeReport(const ChainRecords& r, const std::function<bool(std::string_view)>& emit);
// The whole report as writeReport writes it.
std::string reportText(const ChainRecords& r);
