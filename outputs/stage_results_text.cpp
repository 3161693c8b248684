#include "outputs/stage_results_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/cp866.h"
#include "core/number_text.h"
#include "plant/solution_fields.h"
#include "plant/steam_fields.h"

namespace {

class TextGrid {
public:
    // Writes text from column x of row y; at most width characters when
    // width is not negative.
    void put(int x, int y, std::string_view text, int width = -1) {
        if (x < 0 || y < 0) return;
        if (width >= 0 && text.size() > static_cast<std::size_t>(width))
            text = text.substr(0, static_cast<std::size_t>(width));
        if (rows.size() <= static_cast<std::size_t>(y))
            rows.resize(static_cast<std::size_t>(y) + 1);
        std::string& row = rows[static_cast<std::size_t>(y)];
        const auto end = static_cast<std::size_t>(x) + text.size();
        if (row.size() < end) row.resize(end, ' ');
        row.replace(static_cast<std::size_t>(x), text.size(), text);
    }

    std::string text() const {
        std::string out;
        for (std::string row : rows) {
            row.erase(row.find_last_not_of(' ') + 1);
            if (!row.empty()) out += row + '\n';
        }
        return out;
    }

private:
    std::vector<std::string> rows;
};

// A label shows its text after one blank, without the hot-key marks.
void putLabel(TextGrid& grid, const TRect& bounds, const char* text) {
    std::string shown(text);
    std::erase(shown, '~');
    grid.put(bounds.a.x + 1, bounds.a.y, shown, bounds.b.x - bounds.a.x - 1);
}

}  // namespace

std::string resultsText(const DialogLayout& layout, const void* record, bool fromFirstResult) {
    TextGrid grid;
    bool shown = !fromFirstResult;
    for (const DialogItem& it : layout.items) {
        shown = shown || it.kind == DialogItem::Kind::resultField;
        if (shown && it.kind == DialogItem::Kind::staticText)
            grid.put(it.bounds.a.x, it.bounds.a.y, it.text, it.bounds.b.x - it.bounds.a.x);
    }
    forEachField(layout, [&](const LayoutField& f) {
        if (f.item.kind != DialogItem::Kind::resultField) return;
        double value;
        std::memcpy(&value, static_cast<const char*>(record) + f.offset, sizeof value);
        grid.put(f.item.bounds.a.x + 1, f.item.bounds.a.y, numberText(value), 19);
        if (f.item.text) putLabel(grid, f.item.labelBounds, f.item.text);
    });
    return std::string(layout.title) + '\n' + grid.text();
}

namespace {

// The lines of the fields filled takes, a line a key beside it: a value of
// each effect ("-" for one the file types itself), right-aligned.
template <class Filled>
std::string filledLines(const PlantStage& stage, Filled filled) {
    // A key's column, then one of each value, right-aligned.
    constexpr std::size_t kKeyWidth = 26, kValueWidth = 10;
    std::string out;
    const std::vector<PlantField>& fields = stage.fields;
    for (std::size_t i = 0; i < fields.size();) {
        std::size_t end = i + 1;
        while (end < fields.size() && fields[end].key == fields[i].key) ++end;
        if (std::any_of(fields.begin() + static_cast<std::ptrdiff_t>(i),
                        fields.begin() + static_cast<std::ptrdiff_t>(end), filled)) {
            std::string line = "  " + std::string(fields[i].key);
            line.resize(std::max(kKeyWidth, line.size() + 1), ' ');
            for (std::size_t j = i; j < end; ++j) {
                const std::string value = filled(fields[j]) ? fields[j].text : "-";
                line += std::string(std::max(kValueWidth, value.size() + 1) - value.size(), ' ') +
                        value;
            }
            if (fields[i].pressure > 0)
                line += "  (pressure = " + numberText(fields[i].pressure) + " кгс/см2)"_cp;
            out += line + '\n';
        }
        i = end;
    }
    return out;
}

}  // namespace

std::string filledFieldsText(int n, const PlantStage& stage, const solution::Solute* solute) {
    std::string out =
        filledLines(stage, [&](const PlantField& f) { return filledSteamField(f) != nullptr; });
    if (!out.empty())
        out = "Расчет "_cp + std::to_string(n) + ": свойства воды и пара по IAPWS-IF97\n"_cp + out;
    if (!solute) return out;
    const std::string solution =
        filledLines(stage, [&](const PlantField& f) { return filledSolutionField(f) != nullptr; });
    if (solution.empty()) return out;
    return out + "Расчет "_cp + std::to_string(n) + ": свойства раствора ("_cp +
           std::string(solute->key) + ")\n" + solution;
}

std::string chainResultsText(const ChainRun& run, const PlantFile& plant) {
    std::string text;
    for (const StageResults& r : run.results)
        text += filledFieldsText(r.stage, *plant.stages[static_cast<std::size_t>(r.stage - 1)],
                                 plant.solute) +
                resultsText(*r.layout, r.record.data(), r.fromFirstResult);
    return text;
}
