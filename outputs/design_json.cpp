#include "outputs/design_json.h"

// Failures end the program instead of throwing; the calls below cannot
// fail (no parsing, invalid UTF-8 replaced when written).
#define JSON_NOEXCEPTION
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/cp866.h"
#include "core/number_text.h"
#include "stages/stage_list.h"

#ifndef EVAP_VERSION
#define EVAP_VERSION "0"
#endif

namespace {

using Json = nlohmann::ordered_json;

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
        if (typed) s["texts"] = texts(Stage::inputLayout, typed->texts());
        if (typed && (run.stage == 0 || n <= run.stage)) {
            const std::string prefix = "Stage" + std::to_string(n);
            const auto& own = static_cast<const typename Stage::Own&>(run.chain());
            if constexpr (requires { Stage::resultsLayout; }) {
                const auto& [input, result] = own;
                s[prefix + "Input"] = record(Stage::inputLayout, &input);
                s[prefix + "Result"] = record(Stage::resultsLayout, &result);
            } else {
                const auto& [data] = own;
                s[prefix + "Data"] = record(Stage::inputLayout, &data);
            }
        }
        out["stage" + std::to_string(n)] = std::move(s);
        return true;
    });
    return out;
}

Json summary(const std::optional<DesignSummary>& s) {
    if (!s) return nullptr;
    Json out = Json::object();
    for (const SummaryFigure& f : summaryFigures()) {
        Json& member = out[std::string(f.key)];
        if (f.effects == 1) {
            member = number(f.value(*s, 0));
            continue;
        }
        member = Json::array();
        for (int k = 0; k < f.effects; ++k) member.push_back(number(f.value(*s, k)));
    }
    return out;
}

Json numbers(const std::array<double, 3>& values) {
    Json out = Json::array();
    for (const double v : values) out.push_back(number(v));
    return out;
}

// The passes of --iterate, the first included.
Json passes(const Iteration& it) {
    Json out = Json::array();
    for (const DesignPass& p : it.passes)
        out.push_back({{"heatLoad", numbers(p.heatLoad)},
                       {"heatTransferCoeff", numbers(p.heatTransferCoeff)},
                       {"usefulTempDiff", numbers(p.usefulTempDiff)},
                       {"computedHeatLoad", numbers(p.computedHeatLoad)},
                       {"computedHeatTransferCoeff", numbers(p.computedCoeff)},
                       {"surface", numbers(p.summary.surface)},
                       {"surfaceSpread", number(p.summary.surfaceSpread)},
                       {"reportSurface", number(p.reportSurface)},
                       {"heatingSteamFlow", number(p.summary.heatingSteamFlow)},
                       {"tubeCount", number(p.summary.tubeCount)}});
    return out;
}

Json document(std::string_view plantFile, const PlantFile& plant, const DesignRun& run,
              bool iterate) {
    Json warnings = Json::array();
    for (const std::string& w : run.warnings) warnings.push_back(text(w));
    Json doc = {{"schema", kResultsSchema},
                {"program", "evaporator"},
                {"version", EVAP_VERSION},
                {"plantFile", plantFile},
                {"status", statusName(run.status)},
                {"stage", run.stage == 0 ? Json(nullptr) : Json(run.stage)},
                {"message", nullable(run.message)},
                {"stages", stages(plant, run)},
                {"warnings", std::move(warnings)},
                {"summary", summary(run.summary)}};
    if (iterate) doc["passes"] = passes(run.iteration);
    return doc;
}

std::string dumped(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string designJson(std::string_view plantFile, const PlantFile& plant, const DesignRun& run,
                       bool iterate) {
    return dumped(document(plantFile, plant, run, iterate));
}

std::string sweepPointJson(std::string_view plantFile, const PlantFile& plant, const DesignRun& run,
                           const SweepGrid& grid, std::size_t point, bool iterate) {
    Json doc = document(plantFile, plant, run, iterate);
    Json values = Json::object();
    for (std::size_t a = 0; a < grid.axes.size(); ++a)
        values[grid.axes[a].key] = number(grid.axes[a].values[grid.valueIndex(point, a)]);
    doc["sweep"] = {{"point", point + 1}, {"values", std::move(values)}};
    return dumped(doc);
}
