#include "plant/plant_template.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/cp866.h"
#include "core/number_text.h"
#include "plant/solution_fields.h"
#include "plant/steam_fields.h"
#include "solution/solutes.h"
#include "stages/record_units.h"
#include "stages/stage_list.h"

namespace {

// The texts of one input key's fields in the example, one per field (up to
// the three effects; the rest null).
struct ExampleValue {
    int stage;
    std::string_view key;
    std::array<const char*, 3> texts;

    std::span<const char* const> given() const {
        return {texts.begin(), std::find(texts.begin(), texts.end(), nullptr)};
    }
};

// The example plant: concentrating 10000 kg/h of caustic soda solution from
// 10 to 30 % with live steam of 6 kgf/cm2 (158.1 deg C) and a condenser at
// 0.2 kgf/cm2 (59.7 deg C). Steam-table values at the temperatures that the
// stage before gives; the heat loads and coefficients of stage 4 are those
// that stages 5 and 6 give back (coefficients in kW/(m2*K), so that stage 7
// gives square metres). Per stage, each input key with its fields' texts.
constexpr ExampleValue kExample[] = {
    {1, "fullName", {"\"Иванов И.И.\""_cp}},
    {1, "group", {"\"ХТ-31\""_cp}},
    {1, "feedRate", {"10000"}},
    {1, "initialConc", {"10"}},
    {1, "finalConc", {"30"}},
    {2, "heatingSteamTemp", {"158.1"}},
    {2, "condenserVaporTemp", {"59.7"}},
    {2, "hydraulicLoss", {"1", "1", "1"}},
    {2, "normalDepression", {"3.4", "5.6", "17"}},
    {3, "vaporizationHeat", {"2170", "2252", "2357"}},
    {3, "secondaryVaporPressure", {"2.89", "1.1", "0.21"}},
    {3, "waterDensity", {"930.5", "952.6", "973.2"}},
    {3, "solutionDensity", {"1090", "1150", "1290"}},
    {3, "tubeLength", {"4"}},
    {4, "waterBoilingTemp", {"132.8", "104.8", "74.9"}},
    {4, "heatLoad", {"1170", "1155", "1385"}},
    {4, "heatTransferCoeff", {"1.75", "1.64", "1.17"}},
    {5, "heatingSteamEnthalpy", {"2756", "2731", "2696"}},
    {5, "condensateEnthalpy", {"667", "579", "474"}},
    {5, "feedDissolutionHeat", {"0"}},
    {5, "dissolutionHeat", {"0", "0", "0"}},
    {5, "secondaryVaporEnthalpy", {"2732", "2697", "2611"}},
    {5, "solutionHeatCapacity", {"3.75", "3.62", "3.4"}},
    {5, "feedHeatCapacity", {"3.85"}},
    {5, "heatLossFactor", {"1.03"}},
    {6, "secondaryVaporDensity", {"1.9", "0.94", "0.135"}},
    {6, "specificVaporizationHeat", {"2149000", "2219000", "2357000"}},
    {6, "solutionViscosity", {"0.00035", "0.0005", "0.0035"}},
    {6, "solutionConductivity", {"0.68", "0.67", "0.63"}},
    {6, "surfaceTension", {"0.054", "0.059", "0.076"}},
    {6, "scaleThickness", {"0.0005"}},
    {6, "wallThickness", {"0.002"}},
    {6, "scaleConductivity", {"2"}},
    {6, "wallConductivity", {"46.5"}},
    {7, "tubeOuterDiameter", {"0.038"}},
};
// With the water and steam properties "auto": the pressures of stage 2's
// temperatures, kgf/cm2.
const std::pair<std::string_view, const char*> kExamplePressures[] = {
    {"heatingSteamTemp", "6"}, {"condenserVaporTemp", "0.2"}};

const char* const kHeader =
    "# Исходные данные трехкорпусной выпарной установки: evaporator --batch ФАЙЛ\n"
    "#\n"
    "# Одна таблица на расчет, [stage1] .. [stage7]; расчета без таблицы нет, и\n"
    "# следующие расчеты берут его значения нулями. Значение - число или строка:\n"
    "# строка - это текст, набранный в поле, число - это значение. Для корпусов\n"
    "# 1, 2, 3 - массив из трех значений. Поле без значения - пустое поле.\n"
    "# Значения ниже - пример: раствор NaOH от 10 до 30 %, греющий пар 6 кгс/см2.\n"_cp;
// The feed's temperature, left to the user: commented out.
const char* const kFeedNote =
    "\n# Температура исходного раствора, °C (необязательно). Без нее расчет 5\n"
    "# считает раствор поданным при температуре кипения в корпусе 1; с ней итог\n"
    "# добавляет тепло и греющий пар на его подогрев до этой температуры.\n"
    "# [feed]\n"
    "# temperature = 20\n"_cp;
const char* const kAutomaticHeader =
    "# \"auto\" - значение из таблиц воды и пара (IAPWS-IF97) в точке, названной\n"
    "# в комментарии, для всего массива или одного корпуса; { pressure = P } -\n"
    "# температура насыщения при давлении P кгс/см2 (абс.).\n"_cp;
// The example's solute, whose properties the template with "auto" leaves to
// solution/ where it has them.
constexpr std::string_view kExampleSolute = "NaOH";
const char* const kSolutionTable =
    "\n# Растворенное вещество: его свойства \"auto\" - по корреляциям в точке,\n"
    "# названной в комментарии (evaporator --solution list)\n"
    "[solution]\n"_cp;

std::string utf8(std::string_view cp866Text) {
    std::string t = cp866::toUtf8(cp866Text);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

bool hasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= 0x80 && b <= 0xAF) ||
               (b >= 0xE0 && b <= 0xF1);
    });
}

bool overlaps(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

// The fields of one key and what the dialog shows about them.
struct KeyGroup {
    const DialogItem* first = nullptr;
    std::vector<const DialogItem*> fields;
};

// The headings over a group: the static texts with words in the three rows
// above its first field that share columns with its fields and labels.
std::string heading(const DialogLayout& layout, const KeyGroup& g) {
    int left = 1000, right = 0;
    for (const DialogItem* f : g.fields) {
        left = std::min({left, f->bounds.a.x, f->text ? f->labelBounds.a.x : left});
        right = std::max(right, f->bounds.b.x);
    }
    const int top = g.first->bounds.a.y;
    std::vector<const DialogItem*> found;
    for (const DialogItem& s : layout.items)
        if (s.kind == DialogItem::Kind::staticText && s.bounds.a.y < top &&
            s.bounds.a.y >= top - 3 && overlaps(s.bounds.a.x, s.bounds.b.x, left, right) &&
            hasLetter(s.text))
            found.push_back(&s);
    std::stable_sort(found.begin(), found.end(), [](const DialogItem* a, const DialogItem* b) {
        return a->bounds.a.y < b->bounds.a.y;
    });
    std::string out;
    for (const DialogItem* s : found) {
        if (!out.empty()) out += ' ';
        out += utf8(s->text);
    }
    return out;
}

// A single field's label with the static text that continues it on the row
// below.
std::string label(const DialogLayout& layout, const DialogItem& f) {
    std::string out = utf8(f.text);
    for (const DialogItem& s : layout.items)
        if (s.kind == DialogItem::Kind::staticText && s.bounds.a.y == f.labelBounds.a.y + 1 &&
            std::abs(s.bounds.a.x - f.labelBounds.a.x) <= 1) {
            out += ' ';
            out += utf8(s.text);
        }
    return out;
}

// The unit of a numeric input field of stage n, then a separator before the
// limits; nothing for a text field.
std::string unitText(int n, const DialogItem& f) {
    if (f.kind == DialogItem::Kind::textField) return {};
    const char* unit = recordUnit(recordName(n, false), f.key);
    return cp866::toUtf8(unit && *unit ? unit : "безразмерный"_cp) + "; ";
}

std::string limits(const DialogItem& f) {
    if (f.kind == DialogItem::Kind::textField)
        return cp866::toUtf8("не более "_cp) + std::to_string(f.length - 1) +
               cp866::toUtf8(" знаков"_cp);
    return cp866::toUtf8("от "_cp) + numberText(f.minValue) + cp866::toUtf8(" до "_cp) +
           numberText(f.maxValue);
}

// The input fields of a layout, grouped by key.
std::vector<KeyGroup> keyGroups(const DialogLayout& layout) {
    std::vector<KeyGroup> groups;
    forEachField(layout, [&](const LayoutField& f) {
        if (f.item.kind == DialogItem::Kind::resultField) return;
        if (f.element == 0) groups.push_back({&f.item, {}});
        groups.back().fields.push_back(&f.item);
    });
    return groups;
}

// The example's texts of stage n's key; none for a key it has no value of.
std::span<const char* const> exampleTexts(int n, std::string_view key) {
    for (const ExampleValue& e : kExample)
        if (e.stage == n && e.key == key) return e.given();
    return {};
}

// The value of a water or steam property in the template with "auto", and
// the comment line that says what it fills.
std::string automaticValue(const SteamField& s, std::string& comment) {
    if (s.takesAuto()) {
        comment = cp866::toUtf8("# \"auto\": "_cp + fillText(s)) + '\n';
        return "\"auto\"";
    }
    comment = cp866::toUtf8("# { pressure = P }: "_cp + fillText(s)) + '\n';
    const auto* p = std::find_if(std::begin(kExamplePressures), std::end(kExamplePressures),
                                 [&](const auto& e) { return e.first == s.key; });
    return std::string("{ pressure = ") + p->second + " }";
}

void writeStage(std::string& out, const DialogLayout& layout, int n, bool automatic) {
    const std::vector<KeyGroup> groups = keyGroups(layout);
    out += "\n[stage" + std::to_string(n) + "]  # " + utf8(layout.title) + "\n";
    for (const KeyGroup& g : groups) {
        std::string labels;
        for (const DialogItem* f : g.fields) {
            if (!labels.empty()) labels += ", ";
            labels += g.fields.size() == 1 ? label(layout, *f) : utf8(f->text);
        }
        std::string head = heading(layout, g);
        if (!head.empty() && head.back() != ':') head += ':';
        const SteamField* steam = automatic ? findSteamField(n, g.first->key) : nullptr;
        const SolutionField* solution = automatic ? findSolutionField(n, g.first->key) : nullptr;
        std::string comment, value;
        if (steam) {
            value = automaticValue(*steam, comment);
        } else if (solution &&
                   solution::findSolute(kExampleSolute)->entry(solution->property).correlation) {
            comment = cp866::toUtf8("# \"auto\": "_cp + solutionFillText(*solution)) + '\n';
            value = "\"auto\"";
        } else {
            for (const char* t : exampleTexts(n, g.first->key))
                value += (value.empty() ? "" : ", ") + cp866::toUtf8(t);
            if (g.fields.size() > 1) value = "[" + value + "]";
        }
        out += "# ";
        if (!head.empty()) out += head + ' ';
        out += labels + " (" + unitText(n, *g.first) + limits(*g.first) + ")\n" + comment;
        out += std::string(g.first->key) + " = " + value + "\n";
    }
}

}  // namespace

std::string fieldDescription(const DialogLayout& layout, std::string_view key, int element) {
    for (const KeyGroup& g : keyGroups(layout)) {
        if (g.first->key != key || element < 0 ||
            static_cast<std::size_t>(element) >= g.fields.size())
            continue;
        std::string text = heading(layout, g);
        if (!text.empty() && text.back() != ':') text += ':';
        if (!text.empty()) text += ' ';
        text += g.fields.size() == 1 ? label(layout, *g.first)
                                     : utf8(g.fields[static_cast<std::size_t>(element)]->text);
        std::string squeezed;
        for (const char c : text)
            if (c != '~' && !(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
                squeezed += c;
        return squeezed;
    }
    return {};
}

std::string exampleMismatch(std::span<const DialogLayout* const> layouts) {
    const auto where = [](int n, std::string_view key) {
        return "stage" + std::to_string(n) + "." + std::string(key) + ": ";
    };
    for (std::size_t s = 0; s < layouts.size(); ++s) {
        const int n = static_cast<int>(s) + 1;
        for (const KeyGroup& g : keyGroups(*layouts[s])) {
            const std::size_t texts = exampleTexts(n, g.first->key).size();
            if (texts != g.fields.size())
                return where(n, g.first->key) + "fields " + std::to_string(g.fields.size()) +
                       ", example values " + std::to_string(texts);
        }
    }
    for (const ExampleValue& e : kExample) {
        bool known = false;
        if (e.stage >= 1 && static_cast<std::size_t>(e.stage) <= layouts.size())
            for (const KeyGroup& g : keyGroups(*layouts[static_cast<std::size_t>(e.stage - 1)]))
                known = known || g.first->key == e.key;
        if (!known) return where(e.stage, e.key) + "an example value of no field";
        if (exampleTexts(e.stage, e.key).data() != e.texts.data())
            return where(e.stage, e.key) + "example values given twice";
    }
    return {};
}

std::string plantTemplate(bool automatic) {
    std::string out = cp866::toUtf8(kHeader);
    if (automatic)
        out += cp866::toUtf8(kAutomaticHeader) + cp866::toUtf8(kSolutionTable) + "solute = \"" +
               std::string(kExampleSolute) + "\"\n";
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        writeStage(out, Stage::inputLayout, n, automatic);
        return true;
    });
    return out + cp866::toUtf8(kFeedNote);
}
