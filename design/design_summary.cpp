#include "design/design_summary.h"

#include <algorithm>

#include "core/cp866.h"

DesignSummary summarizeDesign(const ChainRecords& chain) {
    DesignSummary s{};
    s.evaporatedWater = chain.stage1.evaporatedWater;
    s.heatingSteamFlow = chain.stage5Result.heatingSteamFlow;
    s.steamEconomy = s.evaporatedWater / s.heatingSteamFlow;
    for (std::size_t k = 0; k < s.surface.size(); ++k)
        s.surface[k] =
            chain.stage5Result.heatLoad[k] /
            (chain.stage6Result.heatTransferCoeff[k] / 1000 * chain.stage4Result.usefulTempDiff[k]);
    const auto [lo, hi] = std::minmax_element(s.surface.begin(), s.surface.end());
    const double mean = (s.surface[0] + s.surface[1] + s.surface[2]) / 3;
    s.surfaceSpread = (*hi - *lo) / mean;
    s.tubeCount = chain.stage7Result.tubeCount;
    return s;
}

namespace {

template <double DesignSummary::*Member>
double scalar(const DesignSummary& s, int) {
    return s.*Member;
}

double surface(const DesignSummary& s, int effect) {
    return s.surface[static_cast<std::size_t>(effect)];
}

constexpr SummaryFigure kFigures[] = {
    {"evaporatedWater", "выпарено воды"_cp, "кг/ч"_cp, 1, false,
     scalar<&DesignSummary::evaporatedWater>, 0, nullptr},
    {"heatingSteamFlow", "расход греющего пара"_cp, "кг/ч"_cp, 1, false,
     scalar<&DesignSummary::heatingSteamFlow>, 2, "Расход греющего пара D, кг/ч"},
    {"steamEconomy", "выпарено воды на 1 кг греющего пара"_cp, "кг"_cp, 1, false,
     scalar<&DesignSummary::steamEconomy>, 3, "Экономия пара W/D, кг/кг"},
    {"surface", "поверхности корпусов F"_cp, "м2"_cp, 3, false, surface, 1,
     "Поверхность F (средняя), м\u00B2"},
    {"surfaceSpread", "их разброс"_cp, "%", 1, true, scalar<&DesignSummary::surfaceSpread>, 0,
     nullptr},
    {"tubeCount", "греющих трубок в аппарате"_cp, "", 1, false, scalar<&DesignSummary::tubeCount>,
     4, "Число греющих трубок"},
};

// Each panel of the sweep plot shows one figure.
constexpr bool eachPanelOnce() {
    for (int panel = 1; panel <= kPlotPanels; ++panel) {
        int figures = 0;
        for (const SummaryFigure& f : kFigures) figures += f.plotPanel == panel;
        if (figures != 1) return false;
    }
    return true;
}
static_assert(eachPanelOnce());

}  // namespace

std::span<const SummaryFigure> summaryFigures() { return kFigures; }
