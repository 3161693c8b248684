#include "design/run_chain.h"

#include <cstring>

#include "core/numeric_field.h"
#include "design/fill_steam_fields.h"

namespace {

// The field whose text the stage's check refused (the one the dialog asks
// last of those it refuses: the first in table order), or -1 when the
// stage's own check refused.
template <class Stage>
int refusedField(typename Stage::Model& model, const FieldTexts& texts) {
    if constexpr (requires { Stage::checkInputs(model); }) {
        if (!Stage::checkInputs(model).isOk()) return -1;
    }
    int refused = -1, i = 0;
    forEachField(Stage::inputLayout, [&](const LayoutField& f) {
        const std::string& text = texts[static_cast<std::size_t>(i)];
        if (f.item.kind == DialogItem::Kind::numericField &&
            !checkFieldText(text.c_str(), f.item.minValue, f.item.maxValue).isOk())
            refused = i;
        ++i;
    });
    return refused;
}

template <class Stage>
bool runStage(int n, const PlantStage& stage, ChainRecords& chain, ChainRun& run) {
    const FieldTexts texts = stage.texts();
    typename Stage::Model model{};
    Stage::prefill(model, chain);
    Outcome o = giveInputs<Stage>(model, texts);
    if (!o.isOk()) {
        run.inputRefused = true;
        run.refusedField = refusedField<Stage>(model, texts);
    } else {
        o = runCalculation<Stage>(model);
    }
    Stage::store(model, chain);
    if (!o.isOk()) {
        run.message = std::move(o.message);
        return false;
    }
    const auto& result = model.*Stage::result;
    std::vector<char> record(sizeof result);
    std::memcpy(record.data(), &result, sizeof result);
    if constexpr (requires { Stage::resultsLayout; })
        run.results.push_back({n, &Stage::resultsLayout, false, std::move(record)});
    else
        run.results.push_back({n, &Stage::inputLayout, true, std::move(record)});
    return true;
}

// Types stage n's solution values when the file names its solute.
bool fillSolution(int n, PlantStage& stage, const PlantFile& plant, const ChainRecords& chain,
                  const EffectConcentrations* conc, ChainRun& run) {
    if (!plant.solute) return true;
    const EffectConcentrations first{
        {chain.stage1.effectConc[0], chain.stage1.effectConc[1], chain.stage1.effectConc[2]}, 1};
    return fillSolutionFields(n, stage, *plant.solute, conc ? *conc : first, chain, run.message,
                              run.warnings);
}

void clearAutomatic(int n, PlantStage& stage) {
    clearSteamFields(n, stage);
    clearSolutionFields(n, stage);
}

}  // namespace

ChainRun runChain(PlantFile& plant, ChainRecords& chain, int first, int last,
                  const EffectConcentrations* conc) {
    ChainRun run;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        auto& stage = plant.stages[static_cast<std::size_t>(n - 1)];
        if (n < first || n > last || !stage) return true;
        // A stage not reached, or whose state point is out of range, typed nothing.
        if (!run.ok()) {
            clearAutomatic(n, *stage);
        } else if (!fillSteamFields(n, *stage, chain, run.message) ||
                   !fillSolution(n, *stage, plant, chain, conc, run)) {
            clearAutomatic(n, *stage);
            run.refusedStage = n;
        } else if (!runStage<Stage>(n, *stage, chain, run)) {
            run.refusedStage = n;
        }
        return true;
    });
    return run;
}
