#include "design/design_run.h"

#include <algorithm>
#include <utility>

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

Iteration runOnce(const PlantFile& plant, const DesignHead* head, PlantFile storage,
                  bool headKept) {
    Iteration it;
    it.plant = std::move(storage);
    assignHeadedPlant(it.plant, plant, head, headKept);
    if (head) it.chain = head->chain;
    it.run = runChain(it.plant, it.chain, head ? head->next : 1, kStageCount, nullptr,
                      head ? &head->conversions : nullptr);
    if (head) prependRun(it.run, head->beforeRun);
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

namespace {

// Marks the fields whose texts the designs of a head may type differently:
// those typed, those the program fills ("auto"), and with --iterate those
// its passes type.
void markVarying(StageConversions& kept, const PlantFile& plant, const DesignOptions& options,
                 std::span<const FieldPlace> typed) {
    for (std::size_t n = 0; n < kStageCount; ++n) {
        if (!plant.stages[n]) continue;
        std::vector<std::size_t> varying;
        const std::vector<PlantField>& fields = plant.stages[n]->fields;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].automatic ||
                (options.iterate && isIteratedField(static_cast<int>(n) + 1, fields[i].key)) ||
                std::any_of(typed.begin(), typed.end(), [&](const FieldPlace& f) {
                    return f.stage == static_cast<int>(n) + 1 && f.field == i;
                }))
                varying.push_back(i);
        kept[n].varying = std::move(varying);
    }
}

}  // namespace

DesignHead designHead(const PlantFile& plant, int next, const DesignOptions& options,
                      std::span<const FieldPlace> typed) {
    DesignHead head;
    head.plant = plant;
    head.conversions = keepStageConversions(plant);
    markVarying(head.conversions, plant, options, typed);
    KeptMathErrors kept;
    // Without --iterate the stages before next are all before the passes.
    int split = next;
    if (options.iterate) {
        typeFirstGuesses(head.plant);
        split = std::min(next, firstPassStage(plant));
    }
    head.beforeRun = runChain(head.plant, head.before, 1, split - 1);
    head.chain = head.before;
    if (head.beforeRun.ok()) {
        const EffectConcentrations conc{
            {head.chain.stage1.effectConc[0], head.chain.stage1.effectConc[1],
             head.chain.stage1.effectConc[2]},
            1};
        head.passRun = runChain(head.plant, head.chain, split, next - 1, &conc);
    }
    // A stage whose math library reported an error fails its check, but
    // should one run through with lines, designs run whole to keep them.
    if (head.beforeRun.ok() && head.passRun.ok() && kept.take().empty()) {
        head.next = next;
        for (int n = next; n <= kStageCount; ++n)
            head.plant.stages[static_cast<std::size_t>(n - 1)].reset();
        return head;
    }
    // A design that fails before next runs whole, as alone.
    DesignHead whole;
    whole.conversions = std::move(head.conversions);
    return whole;
}

DesignRun runDesign(const PlantFile& plant, const DesignOptions& options, const DesignHead* head) {
    DesignRun run;
    runDesign(run, plant, options, head, false);
    return run;
}

void runDesign(DesignRun& run, const PlantFile& plant, const DesignOptions& options,
               const DesignHead* head, bool headKept) {
    PlantFile storage = std::move(run.iteration.plant);
    run = DesignRun{};
    {
        KeptMathErrors kept;
        run.iteration = options.iterate
                            ? iterateDesign(plant, {options.tolerance, options.maxPasses}, head)
                            : runOnce(plant, head, std::move(storage), headKept);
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
}
