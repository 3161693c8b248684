#include "outputs/design_json.h"

// Failures end the program instead of throwing; the calls below cannot
// fail (no parsing, invalid UTF-8 replaced when written).
#define JSON_NOEXCEPTION
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "core/cp866.h"
#include "core/kept_texts.h"
#include "core/number_text.h"
#include "outputs/unshown_members.h"
#include "plant/write_plant.h"
#include "stages/record_units.h"
#include "stages/stage_list.h"

#ifndef EVAP_VERSION
#define EVAP_VERSION "0"
#endif

// The document is written as text, byte for byte as nlohmann's dump writes
// the same document without blanks: its number texts (Grisu2, "1.0" for a
// whole number), its escapes and invalid UTF-8 replaced; the constant units
// are dumped once.

namespace {

using Json = nlohmann::ordered_json;

// A string as a JSON text: printable ASCII without escapes as it is,
// anything else as nlohmann writes it.
void appendString(std::string& out, std::string_view utf8) {
    const bool plain = std::all_of(utf8.begin(), utf8.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (!plain) {
        out += Json(std::string(utf8)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += utf8;
    out += '"';
}

void appendKey(std::string& out, std::string_view key) {
    appendString(out, key);
    out += ':';
}

// A code page 866 text as a JSON string: its UTF-8 as cp866::appendUtf8
// converts it, escaped where JSON needs it (a line feed, a quotation mark, a
// backslash; no other byte converts to a control character).
void appendText(std::string& out, std::string_view cp866Text) {
    out += '"';
    const auto isSpecial = [](char c) { return c == '\n' || c == '"' || c == '\\'; };
    for (;;) {
        const std::size_t special = static_cast<std::size_t>(
            std::find_if(cp866Text.begin(), cp866Text.end(), isSpecial) - cp866Text.begin());
        cp866::appendUtf8(out, cp866Text.substr(0, special));
        if (special == cp866Text.size()) break;
        const char c = cp866Text[special];
        out += '\\';
        out += c == '\n' ? 'n' : c;
        cp866Text.remove_prefix(special + 1);
    }
    out += '"';
}

void appendNullable(std::string& out, const std::string& cp866Text) {
    if (cp866Text.empty())
        out += "null";
    else
        appendText(out, cp866Text);
}

// A finite number as nlohmann writes it; a non-finite one as its name.
// The number texts of a thread's documents: the documents of a sweep write
// most of the same numbers again.
constexpr std::size_t kNumberRoom = 32;
thread_local KeptTexts<10, kNumberRoom> numberTexts;

void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        appendString(out, shortestText(value));
        return;
    }
    out += numberTexts.text(value, [](char* chars, double v) {
        return nlohmann::detail::to_chars(chars, chars + kNumberRoom, v);
    });
}

template <class Integer>
void appendInteger(std::string& out, Integer value) {
    std::array<char, 24> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.append(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
}

// One value of a member: a record's slot (its offset, and for a text its
// size) or, for the texts typed, the field's index in transfer order.
struct Slot {
    std::size_t at;
    bool text;
    std::size_t size;
};

// A member of an object: where it begins in the record, its key and its
// values, written as a single value, an array of the three effects, or per
// effect an array of the effect's values (stage 6's heatFlux[3][2]).
struct Member {
    std::size_t offset;
    std::string_view key;
    std::vector<Slot> slots;
    std::string keyText = {};  // the key and its colon as written (inRecordOrder)
};

template <class Value>
void appendMember(std::string& out, const Member& m, Value&& value) {
    constexpr std::size_t kEffects = 3;
    const std::size_t n = m.slots.size();
    out += m.keyText;
    if (n == 1) {
        value(m.slots.front());
        return;
    }
    const std::size_t perEffect = n / kEffects;
    const bool nested = perEffect > 1 && n % kEffects == 0;
    out += '[';
    for (std::size_t i = 0; i < n; ++i) {
        if (i) out += ',';
        if (nested && i % perEffect == 0) out += '[';
        value(m.slots[i]);
        if (nested && i % perEffect == perEffect - 1) out += ']';
    }
    out += ']';
}

// The members of the layout's fields that take(field) accepts, in transfer
// order, each with the slots slot(field, index in transfer order) gives its
// fields.
template <class Take, class MakeSlot>
std::vector<Member> fieldMembers(const DialogLayout& layout, Take&& take, MakeSlot&& slot) {
    std::vector<Member> out;
    std::size_t index = 0;
    forEachField(layout, [&](const LayoutField& f) {
        const std::size_t i = index++;
        if (!take(f)) return;
        // Every field of a layout has a key, which the analyzer cannot see.
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
        if (f.element == 0 || out.empty()) out.push_back({f.offset, f.item.key, {}});
        out.back().slots.push_back(slot(f, i));
    });
    return out;
}

// The members as one object's, in record order; a key given twice keeps
// its first place and its last values.
std::vector<Member> inRecordOrder(std::vector<Member> members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const Member& a, const Member& b) { return a.offset < b.offset; });
    std::vector<Member> out;
    for (Member& m : members) {
        const auto same =
            std::find_if(out.begin(), out.end(), [&](const Member& o) { return o.key == m.key; });
        if (same == out.end())
            out.push_back(std::move(m));
        else
            same->slots = std::move(m.slots);
    }
    for (Member& m : out) appendKey(m.keyText, m.key);
    return out;
}

double doubleAt(const char* slot) {
    double v;
    std::memcpy(&v, slot, sizeof v);
    return v;
}

// The members of a record: those its layout's fields give and those no
// field shows; the same for every record of its type.
template <class Record>
const std::vector<Member>& recordMembers(const DialogLayout& layout) {
    static const std::vector<Member> members = [&] {
        std::vector<Member> m = fieldMembers(
            layout, [](const LayoutField&) { return true; },
            [](const LayoutField& f, std::size_t) {
                const bool text = f.item.kind == DialogItem::Kind::textField;
                return Slot{f.offset, text, f.item.dataSize()};
            });
        for (const UnshownMember& u : kUnshown<Record>) {
            Member member{u.offset, u.key, {}};
            for (std::size_t k = 0; k < u.count; ++k)
                member.slots.push_back({u.offset + k * sizeof(double), false, sizeof(double)});
            m.push_back(std::move(member));
        }
        return inRecordOrder(std::move(m));
    }();
    return members;
}

template <class Record>
void appendRecord(std::string& out, const DialogLayout& layout, const Record& r) {
    const char* bytes = static_cast<const char*>(static_cast<const void*>(&r));
    out += '{';
    bool first = true;
    for (const Member& m : recordMembers<Record>(layout)) {
        if (!first) out += ',';
        first = false;
        appendMember(out, m, [&](const Slot& s) {
            const char* slot = bytes + s.at;
            if (s.text)
                appendText(out, std::string_view(slot, strnlen(slot, s.size)));
            else
                appendNumber(out, doubleAt(slot));
        });
    }
    out += '}';
}

// The object of the texts typed into a stage's fields.
void writeTexts(std::string& out, const std::vector<Member>& members, const PlantStage& typed) {
    out += '{';
    bool first = true;
    for (const Member& m : members) {
        if (!first) out += ',';
        first = false;
        appendMember(out, m, [&](const Slot& s) { appendText(out, typed.fields[s.at].text); });
    }
    out += '}';
}

// The texts of a stage's input fields as typed. Each thread keeps the
// object it wrote last for the stage with the texts it wrote it from: the
// documents of a sweep type most of a stage's texts again.
template <class Stage>
void appendTexts(std::string& out, const PlantStage& typed) {
    static const std::vector<Member> members = inRecordOrder(fieldMembers(
        Stage::inputLayout,
        [](const LayoutField& f) { return f.item.kind != DialogItem::Kind::resultField; },
        [](const LayoutField&, std::size_t i) {
            return Slot{i, true, 0};
        }));
    struct Written {
        std::vector<std::string> texts;  // of the stage's fields, in transfer order
        std::string object;
    };
    thread_local Written last;
    const std::vector<PlantField>& fields = typed.fields;
    if (!last.object.empty() && last.texts.size() == fields.size() &&
        std::equal(fields.begin(), fields.end(), last.texts.begin(),
                   [](const PlantField& f, const std::string& t) { return f.text == t; })) {
        out += last.object;
        return;
    }
    const std::size_t start = out.size();
    writeTexts(out, members, typed);
    last.texts.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) last.texts[i] = fields[i].text;
    last.object.assign(out, start);
}

const char* stageStatus(const DesignRun& run, int n, bool given) {
    if (!given) return "not given";
    if (run.stage == 0 || n < run.stage) return "ok";
    if (n == run.stage) return statusName(run.status);
    return "not run";
}

void appendStages(std::string& out, const PlantFile& plant, const DesignRun& run) {
    out += '{';
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        const auto& typed = plant.stages[static_cast<std::size_t>(n - 1)];
        const std::string number = std::to_string(n);
        if (n > 1) out += ',';
        appendKey(out, "stage" + number);
        out += "{\"status\":";
        appendString(out, stageStatus(run, n, typed.has_value()));
        out += ",\"message\":";
        if (n == run.stage)
            appendNullable(out, run.message);
        else
            out += "null";
        if (typed) {
            out += ",\"texts\":";
            appendTexts<Stage>(out, *typed);
        }
        if (typed && (run.stage == 0 || n <= run.stage)) {
            const std::string prefix = ",\"Stage" + number;
            const auto& own = static_cast<const typename Stage::Own&>(run.chain());
            if constexpr (requires { Stage::resultsLayout; }) {
                const auto& [input, result] = own;
                out += prefix + "Input\":";
                appendRecord(out, Stage::inputLayout, input);
                out += prefix + "Result\":";
                appendRecord(out, Stage::resultsLayout, result);
            } else {
                const auto& [data] = own;
                out += prefix + "Data\":";
                appendRecord(out, Stage::inputLayout, data);
            }
        }
        out += '}';
        return true;
    });
    out += '}';
}

void appendSummary(std::string& out, const std::optional<DesignSummary>& s) {
    if (!s) {
        out += "null";
        return;
    }
    out += '{';
    bool first = true;
    for (const SummaryFigure& f : summaryFigures()) {
        if (!givesFigure(f, *s)) continue;
        if (!first) out += ',';
        first = false;
        appendKey(out, f.key);
        if (f.effects == 1) {
            appendNumber(out, f.value(*s, 0));
            continue;
        }
        out += '[';
        for (int k = 0; k < f.effects; ++k) {
            if (k) out += ',';
            appendNumber(out, f.value(*s, k));
        }
        out += ']';
    }
    out += '}';
}

void appendNumbers(std::string& out, const std::array<double, 3>& values) {
    out += '[';
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k) out += ',';
        appendNumber(out, values[k]);
    }
    out += ']';
}

// The passes of --iterate, the first included; the spread as a percentage.
void appendPasses(std::string& out, const Iteration& it) {
    constexpr double kPercent = 100;
    out += '[';
    for (std::size_t i = 0; i < it.passes.size(); ++i) {
        const DesignPass& p = it.passes[i];
        if (i) out += ',';
        out += "{\"heatLoad\":";
        appendNumbers(out, p.heatLoad);
        out += ",\"heatTransferCoeff\":";
        appendNumbers(out, p.heatTransferCoeff);
        out += ",\"usefulTempDiff\":";
        appendNumbers(out, p.usefulTempDiff);
        out += ",\"computedHeatLoad\":";
        appendNumbers(out, p.computedHeatLoad);
        out += ",\"computedHeatTransferCoeff\":";
        appendNumbers(out, p.computedCoeff);
        out += ",\"surface\":";
        appendNumbers(out, p.summary.surface);
        out += ",\"surfaceSpread\":";
        appendNumber(out, p.summary.surfaceSpread * kPercent);
        out += ",\"reportSurface\":";
        appendNumber(out, p.reportSurface);
        out += ",\"heatingSteamFlow\":";
        appendNumber(out, p.summary.heatingSteamFlow);
        out += ",\"tubeCount\":";
        appendNumber(out, p.summary.tubeCount);
        out += '}';
    }
    out += ']';
}

// The unit of every figure of the summary and of every member of every
// record, by record.
std::string unitsText() {
    const auto text = [](std::string_view cp866Text) { return cp866::toUtf8(cp866Text); };
    Json out = Json::object();
    Json& figures = out["summary"] = Json::object();
    for (const SummaryFigure& f : summaryFigures()) figures[std::string(f.key)] = text(f.unit);
    for (const RecordUnit& u : recordUnits()) {
        Json& record = out[std::string(u.record)];
        if (record.is_null()) record = Json::object();
        record[std::string(u.key)] = text(u.unit);
    }
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The file, line, key and effect of the value a stage refused, or null.
void appendRefusedValue(std::string& out, const Iteration& it) {
    if (it.run.refusedField < 0) {
        out += "null";
        return;
    }
    const FieldWhere w = fieldWhere(it.plant, it.run.refusedStage, it.run.refusedField);
    out += "{\"file\":";
    appendString(out, w.file);
    out += ",\"line\":";
    appendInteger(out, w.line);
    out += ",\"key\":";
    appendString(out, w.key);
    out += ",\"effect\":";
    if (w.effect)
        appendInteger(out, w.effect);
    else
        out += "null";
    out += '}';
}

// Appends the document without its closing brace.
void openDocument(std::string& out, std::string_view plantFile, const PlantFile& plant,
                  const DesignRun& run, bool iterate) {
    static const std::string kUnits = unitsText();
    out += "{\"schema\":";
    appendString(out, kResultsSchema);
    out += ",\"program\":\"evaporator\",\"version\":";
    appendString(out, EVAP_VERSION);
    out += ",\"plantFile\":";
    appendString(out, plantFile);
    out += ",\"status\":";
    appendString(out, statusName(run.status));
    out += ",\"converged\":";
    out += !run.converged ? "null" : *run.converged ? "true" : "false";
    out += ",\"stage\":";
    if (run.stage == 0)
        out += "null";
    else
        appendInteger(out, run.stage);
    out += ",\"message\":";
    appendNullable(out, run.message);
    out += ",\"cause\":";
    appendNullable(out, run.iteration.run.cause);
    out += ",\"refusedValue\":";
    appendRefusedValue(out, run.iteration);
    out += ",\"stages\":";
    appendStages(out, plant, run);
    out += ",\"warnings\":[";
    for (std::size_t i = 0; i < run.warnings.size(); ++i) {
        if (i) out += ',';
        appendText(out, run.warnings[i]);
    }
    out += "],\"summary\":";
    appendSummary(out, run.summary);
    out += ",\"units\":";
    out += kUnits;
    if (iterate) {
        out += ",\"passes\":";
        appendPasses(out, run.iteration);
    }
}

}  // namespace

std::string designJson(std::string_view plantFile, const PlantFile& plant, const DesignRun& run,
                       bool iterate) {
    std::string out;
    out.reserve(16384);
    openDocument(out, plantFile, plant, run, iterate);
    out += '}';
    return out;
}

void appendSweepPointJson(std::string& out, std::string_view plantFile, const PlantFile& plant,
                          const DesignRun& run, const SweepGrid& grid, std::size_t point,
                          bool iterate) {
    openDocument(out, plantFile, plant, run, iterate);
    out += ",\"sweep\":{\"point\":";
    appendInteger(out, point + 1);
    out += ",\"values\":{";
    for (std::size_t a = 0; a < grid.axes.size(); ++a) {
        if (a) out += ',';
        appendKey(out, grid.axes[a].key);
        appendNumber(out, grid.axes[a].value(grid.valueIndex(point, a)));
    }
    out += "}}}";
}
