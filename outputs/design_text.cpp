#include "outputs/design_text.h"

#include <algorithm>

#include "core/cp866.h"
#include "core/number_text.h"

namespace {

// One row: the columns right-aligned, separated by at least one blank
// (code page 866: a byte a character).
std::string row(const std::vector<std::string>& cells) {
    static constexpr std::size_t kWidths[] = {6, 7, 8, 8, 8, 9, 8, 9, 9, 8};  // 80 columns
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t least = i == 0 ? 0 : 1;
        out += std::string(std::max(kWidths[i], cells[i].size() + least) - cells[i].size(), ' ') +
               cells[i];
    }
    out.erase(out.find_last_not_of(' ') + 1);
    return out + '\n';
}

}  // namespace

std::string passTableText(const std::vector<DesignPass>& passes) {
    std::string out =
        "Проходы расчетов 4 - 7: Q и K - нагрузки и коэффициенты, набранные в расчете 4,\n"
        "dt - его полезные разности температур, F = Q5 / (K6 / 1000 * dt) - поверхности,\n"
        "которые нужны корпусам, F7 - поверхность расчета 7 (она в отчете).\n"_cp;
    out += row(
        {"Проход"_cp, "Корпус"_cp, "Q", "K", "dt", "F", "Разброс"_cp, "F7", "Пар"_cp, "Трубок"_cp});
    out += row({"", "", "кВт"_cp, "кВт/м2К"_cp, "С"_cp, "м2"_cp, "%", "м2"_cp, "кг/ч"_cp, ""});
    for (std::size_t p = 0; p < passes.size(); ++p) {
        const DesignPass& d = passes[p];
        for (std::size_t k = 0; k < 3; ++k) {
            std::vector<std::string> cells = {
                k == 0 ? std::to_string(p + 1) : "", std::to_string(k + 1),
                numberText(d.heatLoad[k]),           numberText(d.heatTransferCoeff[k]),
                numberText(d.usefulTempDiff[k]),     numberText(d.summary.surface[k])};
            if (k == 0)
                cells.insert(
                    cells.end(),
                    {percentText(d.summary.surfaceSpread), numberText(d.reportSurface),
                     numberText(d.summary.heatingSteamFlow), numberText(d.summary.tubeCount)});
            out += row(cells);
        }
    }
    return out;
}

std::string summaryText(const DesignSummary& s) {
    const auto line = [](const char* label, const std::string& value) {
        std::string out = std::string("  ") + label;
        out.resize(44, ' ');
        return out + value + '\n';
    };
    return "Итог:\n"_cp + line("выпарено воды, кг/ч"_cp, numberText(s.evaporatedWater)) +
           line("расход греющего пара, кг/ч"_cp, numberText(s.heatingSteamFlow)) +
           line("выпарено воды на 1 кг греющего пара, кг"_cp, numberText(s.steamEconomy)) +
           line("поверхности корпусов F, м2"_cp, numberText(s.surface[0]) + "  " +
                                                     numberText(s.surface[1]) + "  " +
                                                     numberText(s.surface[2])) +
           line("их разброс, %"_cp, percentText(s.surfaceSpread)) +
           line("греющих трубок в аппарате"_cp, numberText(s.tubeCount));
}

std::string notConvergedText(const Iteration& it, double tolerance) {
    const DesignPass& last = it.passes.back();
    std::string out = "Расчет не сошелся: "_cp;
    if (it.end == IterationEnd::cycle)
        out += "проход "_cp + std::to_string(it.passes.size() + 1) + " повторил бы проход "_cp +
               std::to_string(it.repeatedPass);
    else
        out += "проходов: "_cp + std::to_string(it.passes.size());
    return out + ", разброс поверхностей "_cp + percentText(last.summary.surfaceSpread) +
           " %, поверхность расчета 7 "_cp + numberText(last.reportSurface) +
           " м2 при средней "_cp + numberText(meanSurface(last.summary)) + " м2, допуск "_cp +
           percentText(tolerance) + " %\n";
}
