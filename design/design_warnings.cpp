#include "design/design_warnings.h"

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

std::string effect(int k) { return "Предупреждение: корпус "_cp + std::to_string(k + 1) + ": "; }

void coefficientWarnings(const PlantFile& plant, const DesignPass& first,
                         std::vector<std::string>& out) {
    const PlantStage& stage4 = *plant.stages[static_cast<std::size_t>(kIteratedStage - 1)];
    for (int k = 0; k < 3; ++k) {
        if (stage4.find(kIteratedKeys[1], k)->automatic) continue;
        const auto i = static_cast<std::size_t>(k);
        const double typed = first.heatTransferCoeff[i], computed = first.computedCoeff[i];
        const double ratio = typed * 1000 / computed;
        if (!(ratio > kUnitSlipFactor || ratio < 1 / kUnitSlipFactor)) continue;
        out.push_back(effect(k) + "коэффициент теплопередачи расчета 4 равен "_cp +
                      numberText(typed) + " кВт/(м2*К), то есть "_cp + numberText(typed * 1000) +
                      " Вт/(м2*К), а расчет 6 дает "_cp + numberText(computed) + " Вт/(м2*К): "_cp +
                      (ratio > 1 ? "вероятно, он набран в Вт/(м2*К), а не в кВт/(м2*К)\n"_cp
                                 : "вероятно, он набран не в кВт/(м2*К)\n"_cp));
    }
}

void vaporizationHeatWarnings(const PlantStage& stage6, std::vector<std::string>& out) {
    for (int k = 0; k < 3; ++k) {
        double r = 0;
        if (!parseFieldText(stage6.find("specificVaporizationHeat", k)->text.c_str(), r) ||
            !(r < kLeastVaporizationHeat))
            continue;
        out.push_back(effect(k) + "удельная теплота парообразования расчета 6 равна "_cp +
                      numberText(r) + ", меньше "_cp + numberText(kLeastVaporizationHeat) +
                      " Дж/кг: вероятно, она набрана в кДж/кг, а не в Дж/кг\n"_cp);
    }
}

std::string notConvergedWarning(const DesignPass& first, double tolerance) {
    const DesignSummary& s = first.summary;
    return "Предупреждение: первое приближение не сошлось: поверхности F "_cp +
           numberText(s.surface[0]) + ", " + numberText(s.surface[1]) + ", " +
           numberText(s.surface[2]) + " м2 (разброс "_cp + percentText(s.surfaceSpread) +
           " %), расчета 7 - "_cp + numberText(first.reportSurface) + " м2, допуск "_cp +
           percentText(tolerance) +
           " %; --iterate повторяет расчеты 4 - 7 с нагрузками расчета 5 и "
           "коэффициентами расчета 6\n"_cp;
}

}  // namespace

std::vector<std::string> designWarnings(const PlantFile& plant, const DesignPass* first,
                                        std::optional<double> unconvergedTolerance) {
    std::vector<std::string> out;
    if (first) coefficientWarnings(plant, *first, out);
    if (const auto& stage6 = plant.stages[kVaporizationStage - 1])
        vaporizationHeatWarnings(*stage6, out);
    if (first && unconvergedTolerance && !first->surfacesAgree(*unconvergedTolerance))
        out.push_back(notConvergedWarning(*first, *unconvergedTolerance));
    return out;
}
