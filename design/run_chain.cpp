#include "design/run_chain.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/fp_check.h"
#include "core/fp_env.h"
#include "core/numeric_field.h"
#include "design/failure_cause.h"
#include "design/fill_steam_fields.h"
#include "stages/record_units.h"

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

// What stops a stage's calculation on its own, failing as the check does.
template <class Stage>
std::string ownStop() {
    if constexpr (std::is_same_v<Stage, Stage6>)
        return "поиск температуры пленки одного из корпусов не нашел решения (нет пробы или "_cp +
               std::to_string(stage6MaxTrials) + " проб)"_cp;
    return {};
}

// Why the stage's calculation failed its check.
template <class Stage>
std::string cause(int n, const typename Stage::Model& model) {
    const std::string exceptions = takenFpExceptions();
    const auto& result = model.*Stage::result;
    if constexpr (requires { Stage::resultsLayout; })
        return failureCause(recordName(n, true), Stage::resultsLayout, &result, exceptions,
                            ownStop<Stage>());
    else
        return failureCause(recordName(n, true), Stage::inputLayout, &result, exceptions,
                            ownStop<Stage>());
}

// The stage's texts that differ from the kept ones, in field order; false
// when there are more than changed holds.
template <std::size_t N>
bool changedTexts(const PlantStage& stage, const KeptConversions& kept,
                  std::array<ChangedText, N>& changed, std::size_t& count) {
    count = 0;
    if (kept.texts.size() != stage.fields.size()) return false;
    const auto compare = [&](std::size_t i) {
        const std::string& text = stage.fields[i].text;
        if (text == kept.texts[i]) return true;
        if (count == N) return false;
        changed[count++] = {i, &text};
        return true;
    };
    if (kept.varying) return std::all_of(kept.varying->begin(), kept.varying->end(), compare);
    for (std::size_t i = 0; i < stage.fields.size(); ++i)
        if (!compare(i)) return false;
    return true;
}

// "Задано" with the stage's texts: from the kept conversions when they
// give the outcome, otherwise by giveInputs.
template <class Stage>
Outcome giveStageInputs(typename Stage::Model& model, const PlantStage& stage,
                        const KeptConversions* kept) {
    std::array<ChangedText, kMostChangedTexts> changed;
    std::size_t count = 0;
    Outcome o;
    if (kept && changedTexts(stage, *kept, changed, count) &&
        giveChangedInputs<Stage>(model, *kept, std::span(changed.data(), count), o))
        return o;
    return giveInputs<Stage>(model, stage.texts(), kept);
}

template <class Stage>
bool runStage(int n, const PlantStage& stage, ChainRecords& chain, ChainRun& run,
              const KeptConversions* kept) {
    typename Stage::Model model{};
    Stage::prefill(model, chain);
    Outcome o = giveStageInputs<Stage>(model, stage, kept);
    if (!o.isOk()) {
        run.inputRefused = true;
        run.refusedField = refusedField<Stage>(model, stage.texts());
    } else {
        o = runCalculation<Stage>(model);
        if (isFpFailure(o)) run.cause = cause<Stage>(n, model);
    }
    Stage::store(model, chain);
    if (!o.isOk()) {
        run.message = std::move(o.message);
        return false;
    }
    const auto& result = model.*Stage::result;
    StageResults& r = run.results.emplace_back();
    r.stage = n;
    if constexpr (requires { Stage::resultsLayout; }) {
        r.layout = &Stage::resultsLayout;
        r.fromFirstResult = false;
    } else {
        r.layout = &Stage::inputLayout;
        r.fromFirstResult = true;
    }
    std::memcpy(r.record.data(), &result, sizeof result);
    return true;
}

// Types a stage's solution values when the file names its solute.
bool fillSolution(PlantStage& stage, const PlantFile& plant, const ChainRecords& chain,
                  const EffectConcentrations* conc, ChainRun& run) {
    if (!plant.solute) return true;
    const EffectConcentrations first{
        {chain.stage1.effectConc[0], chain.stage1.effectConc[1], chain.stage1.effectConc[2]}, 1};
    return fillSolutionFields(stage, *plant.solute, conc ? *conc : first, chain, run.message,
                              run.warnings);
}

void clearAutomatic(PlantStage& stage) {
    clearSteamFields(stage);
    clearSolutionFields(stage);
}

}  // namespace

ChainRun runChain(PlantFile& plant, ChainRecords& chain, int first, int last,
                  const EffectConcentrations* conc, const StageConversions* kept) {
    ChainRun run;
    run.results.reserve(kStageCount);
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        auto& stage = plant.stages[static_cast<std::size_t>(n - 1)];
        if (n < first || n > last || !stage) return true;
        // A stage not reached, or whose state point is out of range, typed nothing.
        if (!run.ok()) {
            clearAutomatic(*stage);
        } else if (!fillSteamFields(*stage, chain, run.message) ||
                   !fillSolution(*stage, plant, chain, conc, run)) {
            clearAutomatic(*stage);
            run.refusedStage = n;
        } else if (!runStage<Stage>(n, *stage, chain, run,
                                    kept ? &(*kept)[static_cast<std::size_t>(n - 1)] : nullptr)) {
            run.refusedStage = n;
        }
        return true;
    });
    return run;
}

StageConversions keepStageConversions(const PlantFile& plant) {
    StageConversions kept;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        if (const auto& stage = plant.stages[static_cast<std::size_t>(n - 1)])
            kept[static_cast<std::size_t>(n - 1)] =
                keepConversions(Stage::inputLayout, stage->texts());
        return true;
    });
    return kept;
}

void prependRun(ChainRun& run, const ChainRun& before) {
    run.results.insert(run.results.begin(), before.results.begin(), before.results.end());
    run.warnings.insert(run.warnings.begin(), before.warnings.begin(), before.warnings.end());
}

namespace {

// Assigns what a sweep's designs type differently into a stage of the same
// file: the fields' texts, "auto" and pressures, of the varying fields when
// only those may differ.
void assignTyped(std::optional<PlantStage>& to, const std::optional<PlantStage>& from,
                 const std::optional<std::vector<std::size_t>>& varying) {
    if (!to || !from || to->fields.size() != from->fields.size()) {
        to = from;
        return;
    }
    const auto assign = [&](std::size_t i) {
        PlantField& t = to->fields[i];
        const PlantField& f = from->fields[i];
        if (t.text != f.text) t.text = f.text;  // most are the same
        t.automatic = f.automatic;
        t.pressure = f.pressure;
    };
    if (varying)
        std::for_each(varying->begin(), varying->end(), assign);
    else
        for (std::size_t i = 0; i < from->fields.size(); ++i) assign(i);
}

}  // namespace

void assignHeadedPlant(PlantFile& to, const PlantFile& plant, const DesignHead* head,
                       bool headKept) {
    if (!head) {
        to = plant;
        return;
    }
    if (headKept) {
        for (int n = head->next; n <= kStageCount; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            assignTyped(to.stages[i], plant.stages[i], head->conversions[i].varying);
        }
        return;
    }
    if (head->next == 1) {
        to = plant;
        return;
    }
    // The stages from next on set aside while the head's file, which holds
    // none of them, is assigned, so that they keep their storage.
    std::array<std::optional<PlantStage>, kStageCount> later;
    for (int n = head->next; n <= kStageCount; ++n)
        later[static_cast<std::size_t>(n - 1)] =
            std::move(to.stages[static_cast<std::size_t>(n - 1)]);
    to = head->plant;
    for (int n = head->next; n <= kStageCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        to.stages[i] = std::move(later[i]);
        to.stages[i] = plant.stages[i];
    }
}
