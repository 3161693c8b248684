#include "plant/read_plant.h"

// The parser reports failures as values, not exceptions, and reads floats
// with std::from_chars (correctly rounded, like strtod) instead of a string
// stream, which would bring the whole C++ locale into the program.
#define TOML_EXCEPTIONS 0
#define TOML_FLOAT_CHARCONV 1
// The parser's own assertions stay out of every build, and so do the
// assumptions it turns them into where NDEBUG is defined: the text it is
// given has passed checkPlantText, and no input may end the program or lead
// it into undefined behaviour.
#define TOML_ASSERT(expr) static_cast<void>(0)
#pragma push_macro("NDEBUG")
#undef NDEBUG
#include <toml++/toml.h>
#pragma pop_macro("NDEBUG")

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "core/number_text.h"
#include "plant/nearest_key.h"
#include "plant/solution_fields.h"
#include "plant/steam_fields.h"
#include "plant/toml_guard.h"
#include "solution/solutes.h"

namespace {

// The fields a file names with one key: a member of the input record, one
// field or three per-effect fields.
struct KeyFields {
    std::string_view key;
    int first = 0;  // index of its first field in transfer order
    int count = 0;
    DialogItem::Kind kind = DialogItem::Kind::numericField;
    int length = 0;  // buffer length of a text field
};

// The typeable fields of an input layout, by key; display-only fields are
// never typed into.
SourceSpan spanOf(const toml::source_region& r) {
    return {static_cast<int>(r.begin.line), static_cast<int>(r.begin.column),
            static_cast<int>(r.end.line), static_cast<int>(r.end.column)};
}

std::vector<KeyFields> keyFields(const DialogLayout& layout, int& fieldCount) {
    std::vector<KeyFields> keys;
    fieldCount = 0;
    forEachField(layout, [&](const LayoutField& f) {
        const int index = fieldCount++;
        if (f.item.kind == DialogItem::Kind::resultField) return;
        if (f.element == 0) keys.push_back({f.item.key, index, 0, f.item.kind, f.item.length});
        ++keys.back().count;
    });
    return keys;
}

// One field per field of stage n's layout, none given.
std::vector<PlantField> layoutFields(int n, const DialogLayout& layout) {
    std::vector<PlantField> fields;
    forEachField(layout, [&](const LayoutField& f) {
        // Every field of a layout has a key, which the analyzer cannot see.
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
        const std::string_view key = f.item.key;
        fields.push_back({{},
                          key,
                          f.element,
                          f.item.kind,
                          0,
                          false,
                          0,
                          findSteamField(n, key),
                          findSolutionField(n, key),
                          {}});
    });
    return fields;
}

// A table's entries in the order the file gives them, so that the first
// fault reported is the first in the file.
std::vector<std::pair<const toml::key*, const toml::node*>> inFileOrder(const toml::table& t) {
    std::vector<std::pair<const toml::key*, const toml::node*>> entries;
    for (auto&& [key, node] : t) entries.emplace_back(&key, &node);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first->source().begin < b.first->source().begin;
    });
    return entries;
}

// Numeric fields hold at most 19 characters.
constexpr std::size_t kNumericTextLength = 19;

// "REFUSAL; может быть, KEY?" with the known key nearest the one given, or the
// refusal alone (code page 866).
std::string unknown(const char* refusal, std::string_view given,
                    std::span<const std::string_view> known) {
    const std::string_view nearest = nearestKey(given, known);
    if (nearest.empty()) return refusal;
    return std::string(refusal) + "; может быть, "_cp + std::string(nearest) + "?";
}

constexpr std::string_view kSolutionTable = "solution";

// "NaOH, NaCl, sucrose": the solutes a file may name.
std::string soluteKeys() {
    std::string keys;
    for (const solution::Solute* s : solution::allSolutes()) {
        if (!keys.empty()) keys += ", ";
        keys += s->key;
    }
    return keys;
}

class Reader {
public:
    Reader(const std::string& fileName, std::string& message) : name(fileName), error(message) {}

    bool readStage(const toml::table& table, std::string_view tableName, int n,
                   const DialogLayout& layout, PlantStage& stage) {
        int fieldCount = 0;
        const std::vector<KeyFields> keys = keyFields(layout, fieldCount);
        stage.line = static_cast<int>(table.source().begin.line);
        stage.opening = spanOf(table.source());
        stage.fields = layoutFields(n, layout);
        for (const auto& [key, node] : inFileOrder(table)) {
            const KeyFields* k = find(keys, key->str());
            if (!k) {
                std::vector<std::string_view> known;
                for (const KeyFields& f : keys) known.push_back(f.key);
                return fail(key->source(), tableName, key->str(),
                            unknown("неизвестный ключ"_cp, key->str(), known).c_str());
            }
            current = {tableName, key->str(), n};
            if (!readKey(*k, *node, stage.fields)) return false;
        }
        return true;
    }

    // [feed]: temperature, a finite number.
    bool readFeed(const toml::table& table, PlantFile& plant) {
        const std::string tableName(kFeedTable);
        for (const auto& [key, node] : inFileOrder(table)) {
            if (key->str() != kFeedTemperatureKey)
                return fail(key->source(), tableName, key->str(), "неизвестный ключ"_cp);
            double value = NAN;
            if (const auto* i = node->as_integer()) value = static_cast<double>(i->get());
            if (const auto* f = node->as_floating_point()) value = f->get();
            if (!std::isfinite(value))
                return fail(node->source(), tableName, key->str(),
                            "температура исходного раствора должна быть числом, °C"_cp);
            plant.feedTemperature = value;
        }
        return true;
    }

    // [solution]: solute = the key of one of solution/solutes.h.
    bool readSolution(const toml::table& table, const solution::Solute*& solute) {
        for (const auto& [key, node] : inFileOrder(table))
            if (key->str() != "solute")
                return fail(key->source(), kSolutionTable, key->str(), "неизвестный ключ"_cp);
        current = {kSolutionTable, "solute", 0};
        const toml::node* node = table.get("solute");
        if (!node) return fail(table.source(), kSolutionTable, "", "нет ключа solute"_cp);
        const auto* key = node->as_string();
        if (!key) return failHere(*node, "нужна строка"_cp);
        solute = solution::findSolute(key->get());
        if (!solute)
            return failHere(*node, ("нет такого вещества; есть "_cp + soluteKeys()).c_str());
        return true;
    }

    bool fail(const toml::source_region& where, std::string_view tableName, std::string_view key,
              const char* reason) {
        error = echoedText(name) + ":" + std::to_string(where.begin.line) + ": [" +
                echoedText(tableName) + "]";
        if (!key.empty()) {
            error += ' ';
            error += echoedText(key);
        }
        error += ": ";
        error += cp866::toUtf8(reason);
        return false;
    }

private:
    static const KeyFields* find(const std::vector<KeyFields>& keys, std::string_view key) {
        for (const KeyFields& k : keys)
            if (k.key == key) return &k;
        return nullptr;
    }

    static bool isAuto(const toml::node& node) {
        const auto* s = node.as_string();
        return s && s->get() == "auto";
    }

    static void markAutomatic(const toml::node& node, PlantField& field) {
        field.line = static_cast<int>(node.source().begin.line);
        field.valueSpan = spanOf(node.source());
        field.automatic = true;
    }

    bool readKey(const KeyFields& k, const toml::node& node, std::vector<PlantField>& fields) {
        const auto first = fields.begin() + k.first;
        if (isAuto(node) && k.kind == DialogItem::Kind::numericField) {
            for (auto f = first; f != first + k.count; ++f) markAutomatic(node, *f);
            return true;
        }
        if (k.count == 1) return readValue(k, node, *first);
        const toml::array* values = node.as_array();
        if (!values) return failHere(node, "нужен массив из трех значений"_cp);
        if (values->size() != static_cast<std::size_t>(k.count))
            return failHere(node, "массив должен содержать ровно три значения"_cp);
        // Single elements may be "auto" for a water, steam or solution property only.
        const SteamField* steam = findSteamField(current.stage, k.key);
        const bool elementsAuto =
            (steam && steam->takesAuto()) || findSolutionField(current.stage, k.key);
        for (int i = 0; i < k.count; ++i) {
            const toml::node& value = (*values)[static_cast<std::size_t>(i)];
            if (elementsAuto && isAuto(value))
                markAutomatic(value, first[i]);
            else if (!readValue(k, value, first[i]))
                return false;
        }
        return true;
    }

    // { pressure = P } for a temperature that is the saturation temperature at P.
    bool readPressure(const toml::table& table, PlantField& field) {
        const SteamField* steam = findSteamField(current.stage, current.key);
        if (!steam || !steam->takesPressure())
            return failHere(
                table,
                ("{ pressure = ... } допустимо только для "_cp + pressureFieldsText()).c_str());
        const toml::node* p = table.get("pressure");
        if (!p || table.size() != 1)
            return failHere(table, "нужно { pressure = P }, P в кгс/см2 (абс.)"_cp);
        double value = NAN;
        if (const auto* i = p->as_integer()) value = static_cast<double>(i->get());
        if (const auto* f = p->as_floating_point()) value = f->get();
        if (!(value > 0) || !std::isfinite(value))
            return failHere(*p, "давление pressure должно быть положительным числом, кгс/см2"_cp);
        field.pressure = value;
        field.automatic = true;
        return true;
    }

    bool readValue(const KeyFields& k, const toml::node& node, PlantField& field) {
        field.line = static_cast<int>(node.source().begin.line);
        field.valueSpan = spanOf(node.source());
        std::string& text = field.text;
        const bool textField = k.kind == DialogItem::Kind::textField;
        if (const auto* s = node.as_string()) {
            if (!encode(s->get(), node, text)) return false;
        } else if (textField) {
            return failHere(node, "нужна строка"_cp);
        } else if (const auto* i = node.as_integer()) {
            text = shortestText(i->get());
        } else if (const auto* f = node.as_floating_point()) {
            text = roundTripText(f->get());
        } else if (const auto* t = node.as_table()) {
            return readPressure(*t, field);
        } else {
            return failHere(node, "нужна строка или число"_cp);
        }
        const std::size_t limit =
            textField ? static_cast<std::size_t>(k.length - 1) : kNumericTextLength;
        if (text.size() > limit) return failHere(node, tooLong(limit).c_str());
        return true;
    }

    // UTF-8 to code page 866; a character without a byte, or one that cannot
    // be typed, is refused.
    bool encode(std::string_view utf8, const toml::node& node, std::string& out) {
        out.clear();
        std::size_t i = 0;
        while (i < utf8.size()) {
            const char32_t c = cp866::decodeUtf8(utf8, i);
            const int b = cp866::fromUnicode(c);
            if (b < 0) return failHere(node, "символ, которого нет в кодовой странице 866"_cp);
            if (b < 0x20 || b == 0x7F) return failHere(node, "управляющий символ"_cp);
            out += static_cast<char>(b);
        }
        return true;
    }

    static std::string tooLong(std::size_t limit) {
        return std::string("текст длиннее поля: не более "_cp) + std::to_string(limit) +
               " знаков"_cp;
    }

    bool failHere(const toml::node& node, const char* reason) {
        return fail(node.source(), current.table, current.key, reason);
    }

    struct Place {
        std::string_view table, key;
        int stage = 0;
    };

    const std::string& name;
    std::string& error;
    Place current;
};

std::string stageTableName(int n) { return "stage" + std::to_string(n); }

// Longest description of the parser's in a message, in characters: it may
// echo a key of the file.
constexpr int kDescriptionLength = 2 * kEchoLength;

// A file's size limit; reading one byte more tells a larger file.
constexpr std::size_t kMaxFileSize = 1 << 20;

bool failAt(std::string& error, const std::string& name, int line, int column,
            std::string_view reason) {
    error = echoedText(name) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
            std::string(reason);
    return false;
}

}  // namespace

bool parsePlantText(std::string_view text, const std::string& name, PlantFile& plant,
                    std::string& error) {
    plant = PlantFile{};
    plant.name = name;
    TextFault fault;
    if (!checkPlantText(text, fault))
        return failAt(error, name, fault.line, fault.column, fault.reason);
    toml::parse_result parsed = toml::parse(text, std::string_view(name));
    if (!parsed) {
        const toml::parse_error& e = parsed.error();
        return failAt(error, name, static_cast<int>(e.source().begin.line),
                      static_cast<int>(e.source().begin.column),
                      echoedText(e.description(), kDescriptionLength));
    }
    Reader reader(name, error);
    const toml::table& root = parsed.table();
    bool anyStage = false;
    for (const auto& [key, node] : inFileOrder(root)) {
        int stage = 0;
        for (int n = 1; n <= kStageCount; ++n)
            if (key->str() == stageTableName(n)) stage = n;
        const bool feed = key->str() == kFeedTable;
        const bool solutionTable = key->str() == kSolutionTable;
        if (stage == 0 && !feed && !solutionTable) {
            std::vector<std::string> names;
            for (int n = 1; n <= kStageCount; ++n) names.push_back(stageTableName(n));
            names.emplace_back(kFeedTable);
            names.emplace_back(kSolutionTable);
            const std::vector<std::string_view> known(names.begin(), names.end());
            return reader.fail(key->source(), key->str(), "",
                               unknown("неизвестная таблица"_cp, key->str(), known).c_str());
        }
        if (!node->is_table())
            return reader.fail(node->source(), key->str(), "", "должна быть таблицей"_cp);
        if (feed && !reader.readFeed(*node->as_table(), plant)) return false;
        if (solutionTable && !reader.readSolution(*node->as_table(), plant.solute)) return false;
        anyStage = anyStage || stage != 0;
    }
    // An empty file must not replace a report with one of zeros.
    if (!anyStage) {
        error = echoedText(name) + ":1: no [stageN] table";
        return false;
    }
    return forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        const std::string tableName = stageTableName(n);
        const toml::table* table = root[tableName].as_table();
        if (!table) return true;
        auto& stage = plant.stages[static_cast<std::size_t>(n - 1)].emplace();
        return reader.readStage(*table, tableName, n, Stage::inputLayout, stage);
    });
}

std::string plantFileName(const std::string& path) { return path == "-" ? "standard input" : path; }

bool readPlantBytes(const std::string& path, std::string& text, std::string& reason) {
    const bool standardInput = path == "-";
    std::FILE* f = standardInput ? stdin : std::fopen(path.c_str(), "rb");
    text.clear();
    if (!f) {
        reason = std::strerror(errno);
        return false;
    }
    char buf[8192];
    std::size_t n;
    while (text.size() <= kMaxFileSize &&
           (n = std::fread(buf, 1, std::min(sizeof buf, kMaxFileSize + 1 - text.size()), f)) > 0)
        text.append(buf, n);
    const int readErrno = std::ferror(f) ? errno : 0;
    if (!standardInput) std::fclose(f);
    if (text.size() > kMaxFileSize) {
        reason = "file too large";
        return false;
    }
    if (readErrno != 0) reason = std::strerror(readErrno);
    return readErrno == 0;
}

PlantStage emptyStage(int n) {
    PlantStage stage;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int m) {
        if (m != n) return true;
        stage.fields = layoutFields(n, Stage::inputLayout);
        return false;
    });
    return stage;
}
