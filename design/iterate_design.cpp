#include "design/iterate_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plant/solution_fields.h"

namespace {

using Stage4Texts = std::vector<std::string>;

// What a pass starts from: the texts of stage 4 it types, and the
// concentrations the solution's values are typed at.
struct PassStart {
    Stage4Texts texts;
    std::array<double, 3> conc;
    bool operator==(const PassStart&) const = default;
};

// Whether the file gives any of the solution's values as "auto".
bool typesSolution(const PlantFile& plant) {
    if (!plant.solute) return false;
    for (int n = 1; n <= kStageCount; ++n)
        if (const auto& stage = plant.stages[static_cast<std::size_t>(n - 1)])
            for (const PlantField& f : stage->fields)
                if (filledSolutionField(f)) return true;
    return false;
}

// The texts of the iterated fields, in the order of kIteratedKeys.
Stage4Texts iteratedTexts(const PlantStage& stage) {
    Stage4Texts texts;
    for (std::string_view key : kIteratedKeys)
        for (int k = 0; k < 3; ++k) texts.push_back(stage.find(key, k)->text);
    return texts;
}

PlantStage& stage4(PlantFile& plant) {
    return *plant.stages[static_cast<std::size_t>(kIteratedStage - 1)];
}

// Types stage 5's loads and stage 6's coefficients into stage 4.
void typeComputed(PlantStage& stage, const ChainRecords& chain) {
    for (int k = 0; k < 3; ++k) {
        stage.find(kIteratedKeys[0], k)->type(chain.stage5Result.heatLoad[k]);
        stage.find(kIteratedKeys[1], k)->type(chain.stage6Result.heatTransferCoeff[k] / 1000);
    }
}

std::array<double, 3> values(const double (&v)[3]) { return {v[0], v[1], v[2]}; }

}  // namespace

bool isIteratedField(int stage, std::string_view key) {
    return stage == kIteratedStage && std::find(std::begin(kIteratedKeys), std::end(kIteratedKeys),
                                                key) != std::end(kIteratedKeys);
}

int missingPassStage(const PlantFile& plant) {
    for (int n = kIteratedStage; n <= kStageCount; ++n)
        if (!plant.stages[static_cast<std::size_t>(n - 1)]) return n;
    return 0;
}

double meanSurface(const DesignSummary& summary) {
    const std::array<double, 3>& f = summary.surface;
    return (f[0] + f[1] + f[2]) / 3;
}

bool DesignPass::surfacesAgree(double tolerance) const {
    const double mean = meanSurface(summary);
    return summary.surfaceSpread <= tolerance && std::abs(reportSurface - mean) <= tolerance * mean;
}

DesignPass designPass(const ChainRecords& chain) {
    DesignPass p{};
    p.heatLoad = values(chain.stage4Input.heatLoad);
    p.heatTransferCoeff = values(chain.stage4Input.heatTransferCoeff);
    p.usefulTempDiff = values(chain.stage4Result.usefulTempDiff);
    p.computedHeatLoad = values(chain.stage5Result.heatLoad);
    p.computedCoeff = values(chain.stage6Result.heatTransferCoeff);
    p.summary = summarizeDesign(chain);
    p.reportSurface = p.summary.designSurface;
    return p;
}

void typeFirstGuesses(PlantFile& plant) {
    for (PlantField& f : stage4(plant).fields)
        if (f.automatic && isIteratedField(kIteratedStage, f.key)) f.type(1);
}

int firstPassStage(const PlantFile& plant) { return typesSolution(plant) ? 2 : kIteratedStage; }

Iteration iterateDesign(const PlantFile& plant, const IterateOptions& options,
                        const DesignHead* head) {
    Iteration it;
    assignHeadedPlant(it.plant, plant, head);
    typeFirstGuesses(it.plant);
    // Stages 1 to 3 do not read stage 4: they run once, and every pass
    // starts from their records; stages 2 and 3 run in every pass when they
    // take the solution's values at the concentrations of stage 5.
    it.firstPassStage = firstPassStage(plant);
    // The stages a head holds run no more: those before the passes, and
    // those of the first pass before head->next.
    const int shared = head ? std::min(head->next, it.firstPassStage) : 1;
    const bool headedPass = head && head->next > it.firstPassStage;
    const StageConversions* kept = head ? &head->conversions : nullptr;
    ChainRecords start = head ? head->before : ChainRecords{};
    it.run = runChain(it.plant, start, shared, it.firstPassStage - 1, nullptr, kept);
    if (head) prependRun(it.run, head->beforeRun);
    if (!it.run.ok()) {
        it.chain = start;
        it.end = IterationEnd::refused;
        return it;
    }
    const ChainRun before = std::move(it.run);
    // The last pass's results and warnings follow those of the stages before it.
    const auto finish = [&](IterationEnd end) {
        it.end = end;
        prependRun(it.run, before);
        return std::move(it);
    };
    EffectConcentrations conc{values(start.stage1.effectConc), 1};
    std::vector<PassStart> started;
    for (int pass = 1;; ++pass) {
        const bool fromHead = pass == 1 && headedPass;
        it.chain = fromHead ? head->chain : start;
        it.run = runChain(it.plant, it.chain, fromHead ? head->next : it.firstPassStage,
                          kStageCount, &conc, kept);
        if (fromHead) prependRun(it.run, head->passRun);
        if (!it.run.ok()) return finish(IterationEnd::refused);
        it.passes.push_back(designPass(it.chain));
        if (it.passes.back().surfacesAgree(options.tolerance))
            return finish(IterationEnd::converged);
        if (pass >= options.maxPasses) return finish(IterationEnd::passLimit);
        started.push_back({iteratedTexts(stage4(it.plant)), conc.values});
        PlantFile next = it.plant;
        typeComputed(stage4(next), it.chain);
        if (it.firstPassStage == 2) conc = {values(it.chain.stage5Result.effectConc), 5};
        const auto repeated = std::find(started.begin(), started.end(),
                                        PassStart{iteratedTexts(stage4(next)), conc.values});
        if (repeated != started.end()) {
            it.repeatedPass = static_cast<int>(repeated - started.begin()) + 1;
            return finish(IterationEnd::cycle);
        }
        it.plant = std::move(next);
    }
}
