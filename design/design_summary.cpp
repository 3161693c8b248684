#include "design/design_summary.h"

#include <algorithm>
#include <cmath>

#include "core/cp866.h"

DesignSummary summarizeDesign(const ChainRecords& chain) {
    DesignSummary s{};
    s.evaporatedWater = chain.stage1.evaporatedWater;
    s.heatingSteamFlow = chain.stage5Result.heatingSteamFlow;
    s.steamEconomy = s.evaporatedWater / s.heatingSteamFlow;
    const double* f7 = chain.stage7Result.heatTransferSurface;
    s.designSurface = (f7[0] + f7[1] + f7[2]) / 3;
    for (std::size_t k = 0; k < s.surface.size(); ++k)
        s.surface[k] =
            chain.stage5Result.heatLoad[k] /
            (chain.stage6Result.heatTransferCoeff[k] / 1000 * chain.stage4Result.usefulTempDiff[k]);
    const auto [lo, hi] = std::minmax_element(s.surface.begin(), s.surface.end());
    const double mean = (s.surface[0] + s.surface[1] + s.surface[2]) / 3;
    s.surfaceSpread = (*hi - *lo) / mean;
    s.tubeCount = chain.stage7Result.tubeCount;
    s.wholeTubeCount = std::ceil(s.tubeCount);
    return s;
}

void countFeed(DesignSummary& s, const ChainRecords& chain, double feedTemperature) {
    constexpr double kSecondsPerHour = 3600;
    const Stage5Input& in = chain.stage5Input;
    const double t1 = chain.stage4Result.surfaceBoilingTemp[0];
    s.feedCounted = true;
    s.feedHeat =
        chain.stage1.feedRate * in.feedHeatCapacity * (t1 - feedTemperature) / kSecondsPerHour;
    s.feedSteamFlow =
        s.feedHeat * kSecondsPerHour / (in.heatingSteamEnthalpy[0] - in.condensateEnthalpy[0]);
    s.totalSteamFlow = s.heatingSteamFlow + s.feedSteamFlow;
    s.totalSteamEconomy = s.evaporatedWater / s.totalSteamFlow;
}

namespace {

template <double DesignSummary::*Member>
double scalar(const DesignSummary& s, int) {
    return s.*Member;
}

double surface(const DesignSummary& s, int effect) {
    return s.surface[static_cast<std::size_t>(effect)];
}

double spreadPercent(const DesignSummary& s, int) {
    constexpr double kPercent = 100;
    return s.surfaceSpread * kPercent;
}

constexpr SummaryFigure kFigures[] = {
    {"evaporatedWater", "выпарено воды"_cp, "кг/ч"_cp, 1, false, false,
     scalar<&DesignSummary::evaporatedWater>, 0, nullptr},
    {"heatingSteamFlow", "расход греющего пара"_cp, "кг/ч"_cp, 1, false, false,
     scalar<&DesignSummary::heatingSteamFlow>, 2, "Расход греющего пара D, кг/ч"},
    {"steamEconomy", "выпарено воды на 1 кг греющего пара"_cp, "кг"_cp, 1, false, false,
     scalar<&DesignSummary::steamEconomy>, 3, "Экономия пара W/D, кг/кг"},
    {"feedHeat", "подогрев исходного раствора"_cp, "кВт"_cp, 1, false, true,
     scalar<&DesignSummary::feedHeat>, 0, nullptr},
    {"feedSteamFlow", "греющий пар на подогрев"_cp, "кг/ч"_cp, 1, false, true,
     scalar<&DesignSummary::feedSteamFlow>, 0, nullptr},
    {"totalSteamFlow", "расход пара с подогревом"_cp, "кг/ч"_cp, 1, false, true,
     scalar<&DesignSummary::totalSteamFlow>, 0, nullptr},
    {"totalSteamEconomy", "воды на 1 кг пара с подогревом"_cp, "кг"_cp, 1, false, true,
     scalar<&DesignSummary::totalSteamEconomy>, 0, nullptr},
    {"designSurface", "поверхность по расчету 7 (в отчете)"_cp, "м2"_cp, 1, false, false,
     scalar<&DesignSummary::designSurface>, 0, nullptr},
    {"surface", "нужные корпусам поверхности F"_cp, "м2"_cp, 3, false, false, surface, 1,
     "Поверхность F (средняя), м\u00B2"},
    {"surfaceSpread", "их разброс"_cp, "%", 1, true, false, spreadPercent, 0, nullptr},
    {"tubeCount", "греющих трубок в аппарате"_cp, "", 1, false, false,
     scalar<&DesignSummary::tubeCount>, 4, "Число греющих трубок"},
    {"tubeCountRoundedUp", "греющих трубок, округлено вверх"_cp, "", 1, false, false,
     scalar<&DesignSummary::wholeTubeCount>, 0, nullptr},
};

// Each panel of the sweep plot shows one figure, one every design gives.
constexpr bool eachPanelOnce() {
    for (int panel = 1; panel <= kPlotPanels; ++panel) {
        int figures = 0;
        for (const SummaryFigure& f : kFigures) figures += f.plotPanel == panel;
        if (figures != 1) return false;
    }
    for (const SummaryFigure& f : kFigures)
        if (f.feed && f.plotPanel != 0) return false;
    return true;
}
static_assert(eachPanelOnce());

}  // namespace

std::span<const SummaryFigure> summaryFigures() { return kFigures; }

bool givesFigure(const SummaryFigure& figure, const DesignSummary& summary) {
    return !figure.feed || summary.feedCounted;
}
