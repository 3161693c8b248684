#include "outputs/design_text.h"

#include <algorithm>

#include "core/cp866.h"
#include "core/number_text.h"
#include "outputs/stage_results_text.h"
#include "plant/write_plant.h"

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

std::string passTableText(const std::vector<DesignPass>& passes, int firstStage) {
    std::string out = "Проходы расчетов "_cp + std::to_string(firstStage) +
                      " - 7: Q и K - нагрузки и коэффициенты, набранные в расчете 4,\n"
                      "dt - его полезные разности температур, F = Q5 / (K6 / 1000 * dt) - "
                      "поверхности,\n"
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
    std::string out = "Итог:\n"_cp;
    for (const SummaryFigure& f : summaryFigures()) {
        if (!givesFigure(f, s)) continue;
        std::string line = std::string("  ") + f.label + (*f.unit ? ", " : "") + f.unit;
        line.resize(44, ' ');
        for (int k = 0; k < f.effects; ++k) {
            const double v = f.value(s, k);
            constexpr double kPercent = 100;
            line += (k ? "  " : "") + (f.percent ? percentText(v / kPercent) : numberText(v));
        }
        out += line + '\n';
    }
    return out;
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

// "Расчет N: " and the refusal, after the place of the refused text and,
// for a pass after the first, "Проход N: "; the cause of a failed check on
// a line of its own (UTF-8).
std::string refusalText(const Iteration& it) {
    std::string out;
    if (!it.passes.empty())
        out = cp866::toUtf8("Проход "_cp) + std::to_string(it.passes.size() + 1) + ": ";
    out += cp866::toUtf8("Расчет "_cp) + std::to_string(it.run.refusedStage) + ": ";
    if (it.run.refusedField >= 0)
        out += fieldPlace(it.plant, it.run.refusedStage, it.run.refusedField) + ": ";
    out += cp866::toUtf8(it.run.message) + '\n';
    if (!it.run.cause.empty()) out += cp866::toUtf8(it.run.cause) + '\n';
    return out;
}

// What standard output shows (code page 866): with the iteration, the table
// of the passes; then, for a run that went through, the results of its last
// pass and the summary. A refused first pass shows the results of the
// stages that ran.
std::string designResultsText(const DesignRun& run, bool iterate) {
    const Iteration& it = run.iteration;
    std::string out;
    if (iterate && !it.passes.empty()) out = passTableText(it.passes, it.firstPassStage) + '\n';
    if (it.end == IterationEnd::converged || (it.end == IterationEnd::refused && it.passes.empty()))
        out += chainResultsText(it.run, it.plant);
    if (it.end == IterationEnd::converged && run.summary) out += '\n' + summaryText(*run.summary);
    return out;
}
