#pragma once

#include <ostream>

#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

// Copies of every stage's own records, taken out of the stage dialogs before
// the report is written.
struct ReportRecords {
    Stage1Data stage1;
    Stage2Input stage2Input;
    Stage3Input stage3Input;
    Stage4Input stage4Input;
    Stage5Input stage5Input;
    Stage6Input stage6Input;
    Stage7Input stage7Input;
    Stage2Result stage2Result;
    Stage3Result stage3Result;
    Stage4Result stage4Result;
    Stage5Result stage5Result;
    Stage6Result stage6Result;
    Stage7Result stage7Result;
};

// Number of lines writeReport writes, each ended by a line feed.
inline constexpr int kReportLineCount = 200;

// Writes the report's lines in code page 866, flushing after each line.
// Returns false as soon as the stream is not good after a line; true when all
// lines were written. Opens and closes nothing.
bool writeReport(std::ostream& out, const ReportRecords& r);
