#include "batch/design_run.h"

#include <algorithm>

#include "batch/run_batch.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"

const char* statusName(DesignStatus status) {
    switch (status) {
        case DesignStatus::ok:
            return "ok";
        case DesignStatus::refused:
            return "refused";
        case DesignStatus::failed:
            return "failed";
    }
    return "failed";
}

bool givesEveryStage(const PlantFile& plant) {
    return std::all_of(plant.stages.begin(), plant.stages.end(),
                       [](const auto& texts) { return texts.has_value(); });
}

DesignRun runDesign(const PlantFile& plant, const Options& /*options*/, std::string* results) {
    DesignRun run;
    setMathErrorMode(MathErrorMode::deferred);
    clearFpFlags();
    ChainStop stop = runChain(plant, run.chain, results);
    for (std::string& line : takeMathErrors()) {
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.warnings.push_back(std::move(line));
    }
    setMathErrorMode(MathErrorMode::immediate);
    run.stage = stop.stage;
    run.message = std::move(stop.message);
    if (stop.stage != 0)
        run.status = stop.inputRefused ? DesignStatus::refused : DesignStatus::failed;
    else if (givesEveryStage(plant))
        run.summary = summarizeDesign(run.chain);
    return run;
}
