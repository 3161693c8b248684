#include <gtest/gtest.h>

// Failures end the program instead of throwing, as in the writer.
#define JSON_NOEXCEPTION
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "core/number_text.h"
#include "design/design_run.h"
#include "outputs/design_json.h"
#include "outputs/unshown_members.h"
#include "plant/plant_template.h"
#include "plant/write_plant.h"
#include "stages/record_units.h"
#include "stages/stage_list.h"
#include "support/parsed_plant.h"

#ifndef EVAP_VERSION
#define EVAP_VERSION "0"
#endif

namespace {

using Json = nlohmann::ordered_json;

// The reference: the document built as a whole with nlohmann's json and
// dumped, which the writer's text must equal byte for byte.
namespace reference {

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

// One member of a record: where it begins in the record, its key and its
// values.
struct Member {
    std::size_t offset;
    const char* key;
    std::vector<Json> values;
};

// The members of the layout's fields that take(field) accepts, in transfer
// order, each with the values that value(field, index in transfer order)
// gives its fields.
template <class Take, class Value>
std::vector<Member> fieldMembers(const DialogLayout& layout, Take&& take, Value&& value) {
    std::vector<Member> out;
    std::size_t index = 0;
    forEachField(layout, [&](const LayoutField& f) {
        const std::size_t i = index++;
        if (!take(f)) return;
        if (f.element == 0 || out.empty()) out.push_back({f.offset, f.item.key, {}});
        out.back().values.push_back(value(f, i));
    });
    return out;
}

// The members as one object, in record order.
Json object(std::vector<Member>& members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.offset < b.offset; });
    Json out = Json::object();
    for (Member& m : members) out[m.key] = member(m.values);
    return out;
}

double doubleAt(const char* slot) {
    double v;
    std::memcpy(&v, slot, sizeof v);
    return v;
}

// A record: the members its layout's fields give and those no field shows.
template <class Record>
Json record(const DialogLayout& layout, const Record& r) {
    const char* bytes = static_cast<const char*>(static_cast<const void*>(&r));
    std::vector<Member> members = fieldMembers(
        layout, [](const LayoutField&) { return true; },
        [&](const LayoutField& f, std::size_t) -> Json {
            const char* slot = bytes + f.offset;
            if (f.item.kind == DialogItem::Kind::textField)
                return text(std::string_view(slot, strnlen(slot, f.item.dataSize())));
            return number(doubleAt(slot));
        });
    for (const UnshownMember& u : kUnshown<Record>) {
        Member m{u.offset, u.key, {}};
        for (std::size_t k = 0; k < u.count; ++k)
            m.values.push_back(number(doubleAt(bytes + u.offset + k * sizeof(double))));
        members.push_back(std::move(m));
    }
    return object(members);
}

// The texts of a stage's input fields as typed.
Json texts(const DialogLayout& layout, const FieldTexts& typed) {
    std::vector<Member> members = fieldMembers(
        layout, [](const LayoutField& f) { return f.item.kind != DialogItem::Kind::resultField; },
        [&](const LayoutField&, std::size_t i) { return text(typed[i]); });
    return object(members);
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
                s[prefix + "Input"] = record(Stage::inputLayout, input);
                s[prefix + "Result"] = record(Stage::resultsLayout, result);
            } else {
                const auto& [data] = own;
                s[prefix + "Data"] = record(Stage::inputLayout, data);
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
        if (!givesFigure(f, *s)) continue;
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

// The passes of --iterate, the first included; the spread as a percentage.
Json passes(const Iteration& it) {
    constexpr double kPercent = 100;
    Json out = Json::array();
    for (const DesignPass& p : it.passes)
        out.push_back({{"heatLoad", numbers(p.heatLoad)},
                       {"heatTransferCoeff", numbers(p.heatTransferCoeff)},
                       {"usefulTempDiff", numbers(p.usefulTempDiff)},
                       {"computedHeatLoad", numbers(p.computedHeatLoad)},
                       {"computedHeatTransferCoeff", numbers(p.computedCoeff)},
                       {"surface", numbers(p.summary.surface)},
                       {"surfaceSpread", number(p.summary.surfaceSpread * kPercent)},
                       {"reportSurface", number(p.reportSurface)},
                       {"heatingSteamFlow", number(p.summary.heatingSteamFlow)},
                       {"tubeCount", number(p.summary.tubeCount)}});
    return out;
}

// The unit of every figure of the summary and of every member of every
// record, by record.
Json units() {
    Json out = Json::object();
    Json& figures = out["summary"] = Json::object();
    for (const SummaryFigure& f : summaryFigures()) figures[std::string(f.key)] = text(f.unit);
    for (const RecordUnit& u : recordUnits()) {
        Json& record = out[std::string(u.record)];
        if (record.is_null()) record = Json::object();
        record[std::string(u.key)] = text(u.unit);
    }
    return out;
}

// The file, line, key and effect of the value a stage refused, or null.
Json refusedValue(const Iteration& it) {
    if (it.run.refusedField < 0) return nullptr;
    const FieldWhere w = fieldWhere(it.plant, it.run.refusedStage, it.run.refusedField);
    return {{"file", w.file},
            {"line", w.line},
            {"key", w.key},
            {"effect", w.effect ? Json(w.effect) : Json(nullptr)}};
}

Json document(std::string_view plantFile, const PlantFile& plant, const DesignRun& run,
              bool iterate) {
    static const Json kUnits = units();
    Json warnings = Json::array();
    for (const std::string& w : run.warnings) warnings.push_back(text(w));
    Json doc = {{"schema", kResultsSchema},
                {"program", "evaporator"},
                {"version", EVAP_VERSION},
                {"plantFile", plantFile},
                {"status", statusName(run.status)},
                {"converged", run.converged ? Json(*run.converged) : Json(nullptr)},
                {"stage", run.stage == 0 ? Json(nullptr) : Json(run.stage)},
                {"message", nullable(run.message)},
                {"cause", nullable(run.iteration.run.cause)},
                {"refusedValue", refusedValue(run.iteration)},
                {"stages", stages(plant, run)},
                {"warnings", std::move(warnings)},
                {"summary", summary(run.summary)},
                {"units", kUnits}};
    if (iterate) doc["passes"] = passes(run.iteration);
    return doc;
}

std::string dumped(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace reference

std::string referenceDesign(std::string_view plantFile, const PlantFile& plant,
                            const DesignRun& run, bool iterate) {
    return reference::dumped(reference::document(plantFile, plant, run, iterate));
}

std::string referenceSweepPoint(std::string_view plantFile, const PlantFile& plant,
                                const DesignRun& run, const SweepGrid& grid, std::size_t point,
                                bool iterate) {
    Json doc = reference::document(plantFile, plant, run, iterate);
    Json values = Json::object();
    for (std::size_t a = 0; a < grid.axes.size(); ++a)
        values[grid.axes[a].key] = reference::number(grid.axes[a].value(grid.valueIndex(point, a)));
    doc["sweep"] = {{"point", point + 1}, {"values", std::move(values)}};
    return reference::dumped(doc);
}

// The template with one line replaced.
std::string templateWith(bool automatic, const std::string& line, const std::string& by) {
    const std::string text = plantTemplate(automatic);
    const std::size_t at = text.find("\n" + line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos
               ? text
               : text.substr(0, at + 1) + by + text.substr(at + 1 + line.size());
}

const std::string kStage1Only =
    "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\nfeedRate = '1,5'\n"
    "initialConc = 10\nfinalConc = 30\n";

struct DesignCase {
    const char* what;
    std::string toml;
    DesignOptions options;
    std::string plantFile = "plant.toml";
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.what; }

class DesignJsonTest : public ::testing::TestWithParam<DesignCase> {
protected:
    void SetUp() override { clearFpFlags(); }
    void TearDown() override { clearFpFlags(); }
};

TEST_P(DesignJsonTest, TheWrittenTextIsTheDocumentsDump) {
    const DesignCase& c = GetParam();
    const PlantFile plant = parsed(c.toml);
    const DesignRun run = runDesign(plant, c.options);
    const PlantFile& typed = run.iteration.plant;
    EXPECT_EQ(designJson(c.plantFile, typed, run, c.options.iterate),
              referenceDesign(c.plantFile, typed, run, c.options.iterate));
    EXPECT_EQ(designJson(c.plantFile, typed, run, !c.options.iterate),
              referenceDesign(c.plantFile, typed, run, !c.options.iterate));
}

const DesignOptions kIterate{true, IterateOptions{}.tolerance, IterateOptions{}.maxPasses};

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignJsonTest,
    ::testing::Values(
        DesignCase{"typed, a warning", plantTemplate(), {}},
        DesignCase{"auto, not converged, the solution's warnings", plantTemplate(true), {}},
        DesignCase{"auto with the iteration's passes", plantTemplate(true), kIterate},
        DesignCase{"at the pass limit", plantTemplate(), {true, 1e-9, 2}},
        DesignCase{"failed, with its cause and the math library's lines",
                   templateWith(false, "tubeLength = 4", "tubeLength = -4"),
                   {}},
        DesignCase{"refused, stages not given", kStage1Only, {}},
        DesignCase{"refused in an effect",
                   templateWith(false, "normalDepression = [3.4, 5.6, 17]",
                                "normalDepression = [3.4, '5,6', 17]"),
                   {}},
        DesignCase{"a steam value outside the tables",
                   templateWith(true, "heatingSteamTemp = { pressure = 6 }",
                                "heatingSteamTemp = { pressure = 500 }"),
                   {}},
        DesignCase{"the feed counted", plantTemplate() + "\n[feed]\ntemperature = 20\n", {}},
        DesignCase{
            "texts with quotes and backslashes",
            templateWith(false, "fullName = \"Иванов И.И.\"", "fullName = '\"И\\\\в\" а\\н'"),
            {}},
        DesignCase{"a file name to escape", plantTemplate(), {}, "п\"л\\a\tn\xff\xc3t.toml"}),
    [](const ::testing::TestParamInfo<DesignCase>& param) {
        return "Case" + std::to_string(param.index);
    });

TEST(DesignJson, RecordsOfNonFiniteValuesAndUnterminatedTextsAreTheDocumentsDump) {
    const PlantFile plant = parsed(plantTemplate());
    DesignRun run;
    Stage2Result& r = run.iteration.chain.stage2Result;
    r.steamTemp[0] = std::numeric_limits<double>::quiet_NaN();
    r.steamTemp[1] = std::numeric_limits<double>::infinity();
    r.steamTemp[2] = -std::numeric_limits<double>::infinity();
    r.boilingTemp[0] = -0.0;
    r.boilingTemp[1] = 5e-324;
    r.boilingTemp[2] = -1.7976931348623157e308;
    r.hydraulicLossSum = 1e21;
    char* bytes = static_cast<char*>(static_cast<void*>(&run.iteration.chain.stage1));
    for (std::size_t b = 0; b < sizeof run.iteration.chain.stage1; ++b)
        bytes[b] = static_cast<char>(b * 37 + 1);
    run.warnings = {"Предупреждение: \"\\\n"_cp, std::string(1, '\0')};
    EXPECT_EQ(designJson("p.toml", plant, run, true), referenceDesign("p.toml", plant, run, true));
}

TEST(DesignJson, SweepPointsAreTheDocumentsDumpWithTheirValues) {
    const PlantFile plant = parsed(plantTemplate(true));
    SweepGrid grid;
    std::string error;
    ASSERT_TRUE(
        makeSweepGrid({"stage1.finalConc=20:40:10", "stage2.heatingSteamTemp.pressure=6,1e3",
                       "stage6.wallThickness=0.002,1e-310"},
                      plant, grid, error))
        << error;
    for (std::size_t point = 0; point < grid.pointCount; ++point) {
        SCOPED_TRACE(point);
        PlantFile p = plant;
        grid.apply(point, p);
        clearFpFlags();
        const DesignRun run = runDesign(p, {});
        const PlantFile& typed = run.iteration.plant;
        std::string document = "before ";
        appendSweepPointJson(document, "plant.toml", typed, run, grid, point, false);
        EXPECT_EQ(document,
                  "before " + referenceSweepPoint("plant.toml", typed, run, grid, point, false));
    }
}

}  // namespace
