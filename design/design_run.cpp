#include "design/design_run.h"

#include <algorithm>

#include "core/checked_pow.h"
#include "design/design_warnings.h"

const char* statusName(DesignStatus status) {
    switch (status) {
        case DesignStatus::ok:
            return "ok";
        case DesignStatus::refused:
            return "refused";
        case DesignStatus::failed:
            return "failed";
        case DesignStatus::notConverged:
            return "not converged";
    }
    return "failed";
}

bool givesEveryStage(const PlantFile& plant) {
    return std::all_of(plant.stages.begin(), plant.stages.end(),
                       [](const auto& stage) { return stage.has_value(); });
}

Iteration runOnce(const PlantFile& plant) {
    Iteration it;
    it.plant = plant;
    it.run = runChain(it.plant, it.chain);
    it.end = it.run.ok() ? IterationEnd::converged : IterationEnd::refused;
    if (it.run.ok() && missingPassStage(plant) == 0) it.passes.push_back(designPass(it.chain));
    return it;
}

namespace {
void addLine(std::vector<std::string>& lines, std::string line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(std::move(line));
}
}  // namespace

DesignRun runDesign(const PlantFile& plant, const DesignOptions& options) {
    DesignRun run;
    {
        KeptMathErrors kept;
        run.iteration = options.iterate
                            ? iterateDesign(plant, {options.tolerance, options.maxPasses})
                            : runOnce(plant);
        for (std::string& line : kept.take()) addLine(run.warnings, std::move(line));
    }
    const Iteration& it = run.iteration;
    for (const SolutionPoint& p : it.run.warnings) addLine(run.warnings, solutionWarningText(p));
    switch (it.end) {
        case IterationEnd::converged:
            break;
        case IterationEnd::refused:
            run.stage = it.run.refusedStage;
            run.message = it.run.message;
            run.status = it.run.inputRefused ? DesignStatus::refused : DesignStatus::failed;
            break;
        case IterationEnd::cycle:
        case IterationEnd::passLimit:
            run.status = DesignStatus::notConverged;
            break;
    }
    const std::optional<double> firstPassTolerance =
        options.iterate ? std::nullopt : std::optional<double>(options.tolerance);
    if (run.status != DesignStatus::refused && run.status != DesignStatus::failed &&
        !it.passes.empty()) {
        run.summary = it.passes.back().summary;
        if (plant.feedTemperature) countFeed(*run.summary, it.chain, *plant.feedTemperature);
        run.converged = firstPassTolerance ? it.passes.front().surfacesAgree(*firstPassTolerance)
                                           : it.end == IterationEnd::converged;
        if (!*run.converged) run.status = DesignStatus::notConverged;
    }
    for (std::string& w : designWarnings(plant, it, firstPassTolerance, run.summary))
        addLine(run.warnings, std::move(w));
    return run;
}
