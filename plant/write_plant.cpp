#include "plant/write_plant.h"

#include <cstdint>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "core/number_text.h"

namespace {

// A text in code page 866 as a TOML basic string (UTF-8).
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : cp866::toUtf8(text)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// Whether a number's text reads back as the same text when written as a
// TOML number (the reader types an integer as its digits, a float as its
// shortest text).
bool readsBackAsNumber(const std::string& text) {
    if (std::int64_t i = 0; readWholeNumber(text, i)) return shortestText(i) == text;
    double d = 0;
    return readFiniteNumber(text, d) && text.find_first_of(".e") != std::string::npos &&
           roundTripText(d) == text;
}

// A float as TOML reads it back as the same float: a whole number that no
// 64-bit integer holds gets a fraction.
std::string floatText(double value) {
    std::string text = roundTripText(value);
    if (std::int64_t i = 0;
        text.find_first_of(".e") == std::string::npos && !readWholeNumber(text, i))
        text += ".0";
    return text;
}

std::string tableName(int n) { return "stage" + std::to_string(n); }

}  // namespace

std::string valueText(const PlantField& f) {
    // An automatic field the run did not type stays as the file gave it.
    if (f.automatic && f.text.empty()) {
        if (f.pressure == 0) return "\"auto\"";
        return "{ pressure = " + floatText(f.pressure) + " }";
    }
    return f.kind == DialogItem::Kind::numericField && readsBackAsNumber(f.text) ? f.text
                                                                                 : quoted(f.text);
}

std::string keyValueText(std::span<const PlantField> fields) {
    if (fields.size() == 1) return valueText(fields.front());
    std::string out = "[";
    for (const PlantField& f : fields) out += (&f == fields.data() ? "" : ", ") + valueText(f);
    return out + "]";
}

std::string plantText(const PlantFile& plant) {
    std::string out = cp866::toUtf8(
        "# Исходные данные в том виде, в каком они набраны при расчете: evaporator --batch "
        "ФАЙЛ\n"_cp);
    if (plant.solute) out += "\n[solution]\nsolute = " + quoted(plant.solute->key) + "\n";
    for (int n = 1; n <= kStageCount; ++n) {
        const auto& stage = plant.stages[static_cast<std::size_t>(n - 1)];
        if (!stage) continue;
        out += "\n[" + tableName(n) + "]\n";
        const std::vector<PlantField>& fields = stage->fields;
        for (std::size_t i = 0; i < fields.size();) {
            std::size_t end = i + 1;
            while (end < fields.size() && fields[end].key == fields[i].key) ++end;
            if (fields[i].given())
                out += std::string(fields[i].key) + " = " +
                       keyValueText(std::span(fields).subspan(i, end - i)) + "\n";
            i = end;
        }
    }
    if (plant.feedTemperature)
        out += "\n[" + std::string(kFeedTable) + "]\n" + std::string(kFeedTemperatureKey) + " = " +
               shortestText(*plant.feedTemperature) + "\n";
    return out;
}

FieldWhere fieldWhere(const PlantFile& plant, int n, int field) {
    const PlantStage& stage = *plant.stages[static_cast<std::size_t>(n - 1)];
    const PlantField& f = stage.fields[static_cast<std::size_t>(field)];
    const bool perEffect = stage.find(f.key, 1) != nullptr;
    return {plant.name, f.given() ? f.line : stage.line, f.key, perEffect ? f.element + 1 : 0};
}

std::string fieldPlace(const PlantFile& plant, int n, int field) {
    const PlantStage& stage = *plant.stages[static_cast<std::size_t>(n - 1)];
    const PlantField& f = stage.fields[static_cast<std::size_t>(field)];
    const FieldWhere where = fieldWhere(plant, n, field);
    std::string out = echoedText(where.file) + ":" + std::to_string(where.line) + ": ";
    if (!f.given())
        return out + "[" + tableName(n) + "] " + cp866::toUtf8("нет ключа "_cp) +
               std::string(f.key);
    out += std::string(f.key) + " = " + quoted(f.text);
    if (where.effect) out += cp866::toUtf8(" (корпус "_cp) + std::to_string(where.effect) + ")";
    return out;
}
