#include "sweep/sweep_grid.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "core/number_text.h"
#include "plant/plant_template.h"
#include "plant/steam_fields.h"
#include "stages/stage_list.h"
#include "sweep/range.h"

namespace {

std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

bool fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}
bool fail(std::string& error, const char* reason) { return fail(error, utf8(reason)); }

std::string notANumber(std::string_view text) {
    return utf8("не число: '"_cp) + echoedText(text) + "'";
}

std::string tooManyPoints() {
    return utf8("больше "_cp) + std::to_string(kMaxSweepPoints) + utf8(" точек"_cp);
}

// A typed number holds at most this many characters, as in the plant file.
constexpr std::size_t kNumberTextLength = 19;

// "stageN.name", "[effect]" and ".pressure" taken apart.
struct KeyParts {
    int stage = 0;
    std::string_view name;
    int effect = 0;  // from 1; 0 when none is given
    bool pressure = false;
};

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool readInt(std::string_view& s, int& value) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr == s.data()) return false;
    s.remove_prefix(static_cast<std::size_t>(r.ptr - s.data()));
    return true;
}

bool splitKey(std::string_view key, KeyParts& parts) {
    if (!key.starts_with("stage")) return false;
    key.remove_prefix(5);
    if (!readInt(key, parts.stage) || !key.starts_with('.')) return false;
    key.remove_prefix(1);
    const std::size_t n = static_cast<std::size_t>(
        std::find_if_not(key.begin(), key.end(), isNameChar) - key.begin());
    if (n == 0) return false;
    parts.name = key.substr(0, n);
    key.remove_prefix(n);
    if (key.starts_with('[')) {
        key.remove_prefix(1);
        if (!readInt(key, parts.effect) || !key.starts_with(']')) return false;
        if (parts.effect == 0) parts.effect = -1;  // given, and out of range
        key.remove_prefix(1);
    }
    if (key == ".pressure") {
        parts.pressure = true;
        key = {};
    }
    return key.empty();
}

bool readValues(std::string_view text, Range& range, std::string& error) {
    std::string_view badPart;
    switch (readRange(text, kMaxSweepPoints, range, badPart)) {
        case RangeStatus::ok:
            return true;
        case RangeStatus::notFromToStep:
            return fail(error, "нужно ОТ:ДО:ШАГ"_cp);
        case RangeStatus::notANumber:
            return fail(error, notANumber(badPart));
        case RangeStatus::zeroStep:
            return fail(error, "шаг равен нулю"_cp);
        case RangeStatus::stepAwayFromTo:
            return fail(error, "шаг не того знака: от ОТ до ДО не дойти"_cp);
        case RangeStatus::tooManyValues:
            return fail(error, tooManyPoints());
    }
    return false;
}

bool readList(std::string_view list, std::vector<double>& values, std::string& error) {
    if (list.empty()) return fail(error, "пустой список значений"_cp);
    while (true) {
        const auto comma = list.find(',');
        const std::string_view text = list.substr(0, comma);
        double value = 0;
        if (text.empty()) return fail(error, "пустое значение в списке"_cp);
        if (!readFiniteNumber(text, value)) return fail(error, notANumber(text));
        if (values.size() == kMaxSweepPoints) return fail(error, tooManyPoints());
        values.push_back(value);
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

// The field the key names among the stage's input fields.
bool findField(const KeyParts& parts, const PlantFile& plant, SweepAxis& axis, std::string& error) {
    bool found = false;
    const DialogItem* item = nullptr;
    const DialogLayout* layout = nullptr;
    int count = 0;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        if (n != parts.stage) return true;
        std::size_t index = 0;
        forEachField(Stage::inputLayout, [&](const LayoutField& f) {
            if (f.item.key == parts.name && f.item.kind != DialogItem::Kind::resultField) {
                if (f.element == 0) {
                    item = &f.item;
                    axis.field = index;
                }
                ++count;
            }
            ++index;
        });
        found = true;
        layout = &Stage::inputLayout;
        return false;
    });
    if (!found || !item) return fail(error, "нет такого поля исходных данных"_cp);
    if (item->kind == DialogItem::Kind::textField)
        return fail(error, "текстовое поле: перебирать можно только числа"_cp);
    if (parts.effect < 0 || parts.effect > count) return fail(error, "номер корпуса от 1 до 3"_cp);
    if (count > 1 && parts.effect == 0)
        return fail(error, "поле по корпусам: нужен номер корпуса, КЛЮЧ[1] .. КЛЮЧ[3]"_cp);
    if (count == 1 && parts.effect != 0) return fail(error, "поле не по корпусам"_cp);
    const int element = parts.effect > 0 ? parts.effect - 1 : 0;
    axis.field += static_cast<std::size_t>(element);
    if (parts.pressure) {
        const SteamField* steam = findSteamField(parts.stage, parts.name);
        if (!steam || !steam->takesPressure())
            return fail(error,
                        utf8(("давление задается только для "_cp + pressureFieldsText()).c_str()));
        axis.pressure = true;
    }
    if (!plant.stages[static_cast<std::size_t>(parts.stage - 1)])
        return fail(error, "этого расчета нет в файле"_cp);
    axis.label = fieldDescription(*layout, parts.name, element);
    return true;
}

}  // namespace

bool parseSweepAxis(std::string_view argument, const PlantFile& plant, SweepAxis& axis,
                    std::string& error) {
    axis = SweepAxis{};
    const auto eq = argument.find('=');
    if (eq == std::string_view::npos)
        return fail(error, "нужно КЛЮЧ=ОТ:ДО:ШАГ или КЛЮЧ=З1,З2,..."_cp);
    axis.key = argument.substr(0, eq);
    KeyParts parts;
    if (!splitKey(axis.key, parts)) return fail(error, "нет такого поля исходных данных"_cp);
    axis.stage = parts.stage;
    if (!findField(parts, plant, axis, error)) return false;
    const std::string_view values = argument.substr(eq + 1);
    if (!(values.find(':') != std::string_view::npos ? readValues(values, axis.range, error)
                                                     : readList(values, axis.list, error)))
        return false;
    for (std::size_t i = 0; i < axis.count(); ++i)
        if (const std::string text = axis.text(i); text.size() > kNumberTextLength)
            return fail(error, utf8("значение длиннее поля (не более 19 знаков): "_cp) + text);
    return true;
}

bool makeSweepGrid(const std::vector<std::string>& arguments, const PlantFile& plant,
                   SweepGrid& grid, std::string& error) {
    grid = SweepGrid{};
    grid.pointCount = 1;
    for (const std::string& argument : arguments) {
        SweepAxis axis;
        std::string reason;
        if (parseSweepAxis(argument, plant, axis, reason)) {
            for (const SweepAxis& a : grid.axes)
                if (a.stage == axis.stage && a.field == axis.field)
                    reason = utf8("это поле уже перебирается"_cp);
        }
        if (reason.empty() && grid.pointCount * axis.count() > kMaxSweepPoints)
            reason = utf8("в сетке "_cp) + tooManyPoints();
        if (!reason.empty()) {
            error = "--sweep '" + echoedText(argument) + "': " + reason;
            return false;
        }
        grid.pointCount *= axis.count();
        grid.axes.push_back(std::move(axis));
    }
    return true;
}

std::string SweepAxis::text(std::size_t i) const { return shortestText(value(i)); }

int SweepGrid::firstStage() const {
    int first = kStageCount;
    for (const SweepAxis& axis : axes) first = std::min(first, axis.stage);
    return first;
}

std::size_t SweepGrid::valueIndex(std::size_t point, std::size_t axis) const {
    std::size_t stride = 1;
    for (std::size_t a = axes.size(); --a > axis;) stride *= axes[a].count();
    return point / stride % axes[axis].count();
}

void SweepGrid::apply(std::size_t point, PlantFile& plant) const {
    for (std::size_t a = 0; a < axes.size(); ++a) {
        const SweepAxis& axis = axes[a];
        PlantField& field =
            plant.stages[static_cast<std::size_t>(axis.stage - 1)]->fields[axis.field];
        if (axis.pressure) {
            // The front end types the saturation temperature at it.
            field.automatic = true;
            field.pressure = axis.value(valueIndex(point, a));
        } else {
            // A field the file leaves to the program takes the swept value.
            field.automatic = false;
            field.pressure = 0;
            field.text = axis.text(valueIndex(point, a));
        }
    }
}
