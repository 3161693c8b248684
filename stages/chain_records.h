#pragma once

#include <tuple>

#include "stages/stage_list.h"

template <class List>
struct ChainRecordsOf;
template <class... Stage>
struct ChainRecordsOf<std::tuple<Stage...>> : Stage::Own... {};

// Every stage's own records (StageN::Own: chain.stage1, chain.stage2Input,
// chain.stage2Result, ...), never the snapshots that later stages keep: what
// the next stage's prefill takes over and what the report prints. A stage
// never run holds zeros.
struct ChainRecords : ChainRecordsOf<AllStages> {};
