#include "design/design_warnings.h"

#include <string_view>

#include "core/cp866.h"
#include "core/number_text.h"
#include "core/numeric_field.h"

namespace {

// Coefficients further apart than this factor are taken for a unit slip.
constexpr double kUnitSlipFactor = 10;
// Below this a heat of vaporization cannot be in J/kg.
constexpr double kLeastVaporizationHeat = 1e4;

// The stage whose heat of vaporization is checked.
constexpr int kVaporizationStage = 6;

constexpr int kEffects = 3;

// The pieces of a warning as one string, its room taken once.
template <class... Pieces>
std::string joined(const Pieces&... pieces) {
    const std::string_view views[] = {pieces...};
    std::size_t size = 0;
    for (const std::string_view v : views) size += v.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view v : views) text += v;
    return text;
}

template <class... Pieces>
std::string effectWarning(int k, const Pieces&... pieces) {
    return joined("Предупреждение: корпус "_cp, std::to_string(k + 1), ": ", pieces...);
}

void coefficientWarnings(const PlantFile& plant, const DesignPass& first,
                         std::vector<std::string>& out) {
    const PlantStage& stage4 = *plant.stages[static_cast<std::size_t>(kIteratedStage - 1)];
    for (int k = 0; k < kEffects; ++k) {
        if (stage4.find(kIteratedKeys[1], k)->automatic) continue;
        const auto i = static_cast<std::size_t>(k);
        const double typed = first.heatTransferCoeff[i], computed = first.computedCoeff[i];
        const double ratio = typed * 1000 / computed;
        if (!(ratio > kUnitSlipFactor || ratio < 1 / kUnitSlipFactor)) continue;
        out.push_back(effectWarning(
            k, "коэффициент теплопередачи расчета 4 равен "_cp, numberText(typed),
            " кВт/(м2*К), то есть "_cp, numberText(typed * 1000), " Вт/(м2*К), а расчет 6 дает "_cp,
            numberText(computed), " Вт/(м2*К): "_cp,
            ratio > 1 ? "вероятно, он набран в Вт/(м2*К), а не в кВт/(м2*К)\n"_cp
                      : "вероятно, он набран не в кВт/(м2*К)\n"_cp));
    }
}

void vaporizationHeatWarnings(const PlantStage& stage6, std::vector<std::string>& out) {
    for (int k = 0; k < kEffects; ++k) {
        double r = 0;
        if (!parseFieldText(stage6.find("specificVaporizationHeat", k)->text.c_str(), r) ||
            !(r < kLeastVaporizationHeat))
            continue;
        out.push_back(effectWarning(k, "удельная теплота парообразования расчета 6 равна "_cp,
                                    numberText(r), ", меньше "_cp,
                                    numberText(kLeastVaporizationHeat),
                                    " Дж/кг: вероятно, она набрана в кДж/кг, а не в Дж/кг\n"_cp));
    }
}

std::string notConvergedWarning(const DesignPass& first, double tolerance) {
    const DesignSummary& s = first.summary;
    return joined("Предупреждение: первое приближение не сошлось: поверхности F "_cp,
                  numberText(s.surface[0]), ", ", numberText(s.surface[1]), ", ",
                  numberText(s.surface[2]), " м2 (разброс "_cp, percentText(s.surfaceSpread),
                  " %), расчета 7 - "_cp, numberText(first.reportSurface), " м2, допуск "_cp,
                  percentText(tolerance),
                  " %; --iterate повторяет расчеты 4 - 7 с нагрузками расчета 5 и "
                  "коэффициентами расчета 6\n"_cp);
}
// Below this useful temperature difference an effect can hardly be built.
constexpr double kLeastUsefulDiff = 1;
// The surfaces of an apparatus that can be built, m2.
constexpr double kLeastSurface = 0.1, kMostSurface = 10000;

// Whether stage n ran through in the last pass.
bool ranThrough(const PlantFile& plant, const ChainRun& run, int n) {
    return plant.stages[static_cast<std::size_t>(n - 1)] && (run.ok() || n < run.refusedStage);
}

std::string celsius(double v) { return numberText(v) + " °C"_cp; }

void economyWarning(const DesignSummary& s, std::vector<std::string>& out) {
    const double economy = s.feedCounted ? s.totalSteamEconomy : s.steamEconomy;
    if (!(economy > kEffects)) return;
    if (s.feedCounted)
        out.push_back(
            joined("Предупреждение: с подогревом исходного раствора выпарено воды на 1 кг пара "_cp,
                   numberText(economy), " кг, больше числа корпусов ("_cp, std::to_string(kEffects),
                   ")\n"));
    else
        out.push_back(
            joined("Предупреждение: выпарено воды на 1 кг греющего пара "_cp, numberText(economy),
                   " кг, больше числа корпусов ("_cp, std::to_string(kEffects),
                   "): расчет 5 берет исходный раствор при температуре кипения в корпусе 1 "
                   "и не считает пара на его подогрев; температуру раствора задает [feed] "
                   "temperature\n"_cp));
}

void notPositive(int k, const char* what, double v, const char* unit,
                 std::vector<std::string>& out) {
    if (v > 0) return;
    out.push_back(effectWarning(k, what, " ", numberText(v), " ", unit, ", не больше нуля\n"_cp));
}

void heatBalanceWarnings(const Stage5Result& r, std::vector<std::string>& out) {
    notPositive(0, "расход греющего пара расчета 5"_cp, r.heatingSteamFlow, "кг/ч"_cp, out);
    for (int k = 0; k < kEffects; ++k) {
        notPositive(k, "выпарено воды по расчету 5"_cp, r.effectEvaporation[k], "кг/ч"_cp, out);
        notPositive(k, "тепловая нагрузка расчета 5"_cp, r.heatLoad[k], "кВт"_cp, out);
    }
}

void usefulDiffWarnings(const ChainRecords& c, std::vector<std::string>& out) {
    const double* hydrostatic = c.stage4Result.hydrostaticDepression;
    const double hydrostaticSum = hydrostatic[0] + hydrostatic[1] + hydrostatic[2];
    const double temperature = c.stage3Result.tempDepressionSum;
    const double hydraulic = c.stage2Result.hydraulicLossSum;
    const double span = c.stage2Input.heatingSteamTemp - c.stage2Input.condenserVaporTemp;
    for (int k = 0; k < kEffects; ++k) {
        const double dt = c.stage4Result.usefulTempDiff[k];
        if (dt >= kLeastUsefulDiff) continue;
        out.push_back(effectWarning(
            k, "полезная разность температур расчета 4 "_cp, celsius(dt), ", меньше "_cp,
            celsius(kLeastUsefulDiff), ": депрессии (температурные "_cp, numberText(temperature),
            ", гидростатические "_cp, numberText(hydrostaticSum), ", гидравлические "_cp,
            celsius(hydraulic), ") - всего "_cp, celsius(temperature + hydrostaticSum + hydraulic),
            " из "_cp, celsius(span), " между греющим паром и конденсатором\n"_cp));
    }
}

std::string outsideSurfaces(double f) {
    return joined(numberText(f), " м2 вне "_cp, numberText(kLeastSurface), " - ",
                  numberText(kMostSurface), " м2\n"_cp);
}

void surfaceWarnings(const DesignSummary& s, std::vector<std::string>& out) {
    const auto outside = [](double f) { return !(f >= kLeastSurface && f <= kMostSurface); };
    for (int k = 0; k < kEffects; ++k) {
        const double f = s.surface[static_cast<std::size_t>(k)];
        if (outside(f))
            out.push_back(effectWarning(k, "нужная поверхность F = "_cp, outsideSurfaces(f)));
    }
    if (outside(s.designSurface))
        out.push_back(joined("Предупреждение: поверхность по расчету 7 "_cp,
                             outsideSurfaces(s.designSurface)));
}

void feedWarning(const PlantFile& plant, const ChainRecords& c, const DesignSummary& s,
                 std::vector<std::string>& out) {
    if (!s.feedCounted || s.feedHeat >= 0) return;
    out.push_back(effectWarning(0, "исходный раствор подан при "_cp,
                                celsius(*plant.feedTemperature), ", выше температуры кипения "_cp,
                                celsius(c.stage4Result.surfaceBoilingTemp[0]), ": подогрев "_cp,
                                numberText(s.feedHeat), " кВт меньше нуля\n"_cp));
}

}  // namespace

std::vector<std::string> designWarnings(const PlantFile& plant, const Iteration& it,
                                        std::optional<double> unconvergedTolerance,
                                        const std::optional<DesignSummary>& summary) {
    std::vector<std::string> out;
    const DesignPass* first = it.passes.empty() ? nullptr : &it.passes.front();
    if (first) coefficientWarnings(plant, *first, out);
    if (const auto& stage6 = plant.stages[kVaporizationStage - 1])
        vaporizationHeatWarnings(*stage6, out);
    if (first && unconvergedTolerance && !first->surfacesAgree(*unconvergedTolerance))
        out.push_back(notConvergedWarning(*first, *unconvergedTolerance));
    if (summary) economyWarning(*summary, out);
    if (ranThrough(plant, it.run, 5)) heatBalanceWarnings(it.chain.stage5Result, out);
    if (ranThrough(plant, it.run, kIteratedStage)) usefulDiffWarnings(it.chain, out);
    if (summary) {
        surfaceWarnings(*summary, out);
        feedWarning(plant, it.chain, *summary, out);
    }
    return out;
}
