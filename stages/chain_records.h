#pragma once

#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

// Every stage's own records, never the snapshots that later stages keep: what
// the next stage's prefill takes over and what the report prints. A stage
// never run holds zeros.
struct ChainRecords {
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
