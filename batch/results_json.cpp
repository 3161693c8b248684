#include "batch/results_json.h"

// Failures end the program instead of throwing; the calls below cannot
// fail (no parsing, invalid UTF-8 replaced when written).
#define JSON_NOEXCEPTION
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "batch/number_text.h"
#include "batch/stage_list.h"
#include "tui/driver/cp866.h"

#ifndef EVAP_VERSION
#define EVAP_VERSION "0"
#endif

namespace {

using Json = nlohmann::ordered_json;

// Each stage's own records in the chain, found by their types.
constexpr auto kOwnRecords = std::tuple{
    &ChainRecords::stage1,       &ChainRecords::stage2Input,  &ChainRecords::stage3Input,
    &ChainRecords::stage4Input,  &ChainRecords::stage5Input,  &ChainRecords::stage6Input,
    &ChainRecords::stage7Input,  &ChainRecords::stage2Result, &ChainRecords::stage3Result,
    &ChainRecords::stage4Result, &ChainRecords::stage5Result, &ChainRecords::stage6Result,
    &ChainRecords::stage7Result};

template <class Stage, auto member>
using RecordOf = std::remove_cvref_t<decltype(std::declval<typename Stage::Model&>().*member)>;

template <class Stage, auto member>
const void* ownRecord(const ChainRecords& chain) {
    return &(chain.*std::get<RecordOf<Stage, member> ChainRecords::*>(kOwnRecords));
}

Json number(double value) {
    if (std::isfinite(value)) return value;
    return shortestText(value);
}

Json text(std::string_view cp866Text) { return cp866::toUtf8(cp866Text); }

// One member's values: a single value, an array of the three effects, or per
// effect an array of the effect's values (stage 6's heatFlux[3][2]).
Json member(std::vector<Json>& values) {
    constexpr std::size_t kEffects = 3;
    if (values.size() == 1) return std::move(values.front());
    Json array = Json::array();
    const std::size_t perEffect = values.size() / kEffects;
    if (perEffect <= 1 || values.size() % kEffects != 0) {
        for (Json& v : values) array.push_back(std::move(v));
        return array;
    }
    for (std::size_t k = 0; k < kEffects; ++k) {
        Json effect = Json::array();
        for (std::size_t i = 0; i < perEffect; ++i)
            effect.push_back(std::move(values[k * perEffect + i]));
        array.push_back(std::move(effect));
    }
    return array;
}

// The members of the layout's fields that take(field) accepts, in record
// order, each with the values that value(field, index in transfer order)
// gives its fields.
template <class Take, class Value>
Json members(const DialogLayout& layout, Take&& take, Value&& value) {
    Json out = Json::object();
    std::vector<Json> values;
    const char* key = nullptr;
    std::size_t index = 0;
    const auto flush = [&] {
        if (key) out[key] = member(values);
        values.clear();
        key = nullptr;
    };
    forEachField(layout, [&](const LayoutField& f) {
        const std::size_t i = index++;
        if (!take(f)) return;
        if (f.element == 0) flush();
        key = f.item.key;
        values.push_back(value(f, i));
    });
    flush();
    return out;
}

// A record as its layout's fields give it.
Json record(const DialogLayout& layout, const void* bytes) {
    return members(
        layout, [](const LayoutField&) { return true; },
        [&](const LayoutField& f, std::size_t) -> Json {
            const char* slot = static_cast<const char*>(bytes) + f.offset;
            if (f.item.kind == DialogItem::Kind::textField)
                return text(std::string_view(slot, strnlen(slot, f.item.dataSize())));
            double v;
            std::memcpy(&v, slot, sizeof v);
            return number(v);
        });
}

// The texts of a stage's input fields as typed.
Json texts(const DialogLayout& layout, const FieldTexts& typed) {
    return members(
        layout, [](const LayoutField& f) { return f.item.kind != DialogItem::Kind::resultField; },
        [&](const LayoutField&, std::size_t i) { return text(typed[i]); });
}

Json nullable(const std::string& cp866Text) {
    return cp866Text.empty() ? Json(nullptr) : text(cp866Text);
}

const char* stageStatus(const DesignRun& run, int n, bool given) {
    if (!given) return "not given";
    if (run.stage == 0 || n < run.stage) return "ok";
    if (n == run.stage) return statusName(run.status);
    return "not run";
}

Json stages(const PlantFile& plant, const DesignRun& run) {
    Json out = Json::object();
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        const auto& typed = plant.stages[static_cast<std::size_t>(n - 1)];
        const char* status = stageStatus(run, n, typed.has_value());
        Json s = {{"status", status},
                  {"message", n == run.stage ? nullable(run.message) : Json(nullptr)}};
        if (typed) s["texts"] = texts(Stage::inputLayout, *typed);
        if (typed && (run.stage == 0 || n <= run.stage)) {
            const std::string prefix = "Stage" + std::to_string(n);
            if constexpr (requires { Stage::resultsLayout; }) {
                s[prefix + "Input"] =
                    record(Stage::inputLayout, ownRecord<Stage, Stage::input>(run.chain));
                s[prefix + "Result"] =
                    record(Stage::resultsLayout, ownRecord<Stage, Stage::result>(run.chain));
            } else {
                s[prefix + "Data"] =
                    record(Stage::inputLayout, ownRecord<Stage, Stage::input>(run.chain));
            }
        }
        out["stage" + std::to_string(n)] = std::move(s);
        return true;
    });
    return out;
}

Json summary(const std::optional<DesignSummary>& s) {
    if (!s) return nullptr;
    Json surface = Json::array();
    for (const double f : s->surface) surface.push_back(number(f));
    return {{"evaporatedWater", number(s->evaporatedWater)},
            {"heatingSteamFlow", number(s->heatingSteamFlow)},
            {"steamEconomy", number(s->steamEconomy)},
            {"surface", std::move(surface)},
            {"surfaceSpread", number(s->surfaceSpread)},
            {"tubeCount", number(s->tubeCount)}};
}

Json document(std::string_view plantFile, const PlantFile& plant, const DesignRun& run) {
    Json warnings = Json::array();
    for (const std::string& w : run.warnings) warnings.push_back(text(w));
    return {{"schema", kResultsSchema},
            {"program", "evaporator"},
            {"version", EVAP_VERSION},
            {"plantFile", plantFile},
            {"status", statusName(run.status)},
            {"stage", run.stage == 0 ? Json(nullptr) : Json(run.stage)},
            {"message", nullable(run.message)},
            {"stages", stages(plant, run)},
            {"warnings", std::move(warnings)},
            {"summary", summary(run.summary)}};
}

std::string dumped(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string designJson(std::string_view plantFile, const PlantFile& plant, const DesignRun& run) {
    return dumped(document(plantFile, plant, run));
}

std::string sweepPointJson(std::string_view plantFile, const PlantFile& plant, const DesignRun& run,
                           const SweepGrid& grid, std::size_t point) {
    Json doc = document(plantFile, plant, run);
    Json values = Json::object();
    for (std::size_t a = 0; a < grid.axes.size(); ++a)
        values[grid.axes[a].key] = number(grid.axes[a].values[grid.valueIndex(point, a)]);
    doc["sweep"] = {{"point", point + 1}, {"values", std::move(values)}};
    return dumped(doc);
}
