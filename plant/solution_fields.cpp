#include "plant/solution_fields.h"

#include "core/cp866.h"
#include "plant/stage_rows.h"

namespace {

using enum StateQuantity;
using enum solution::Property;

// Stage 3 compares the solution with water at the solution's boiling
// temperature of stage 2; stage 5's balances take the solution at its upper
// level (the feed enters effect 1 and is heated to it), stage 6's boiling
// film the solution in the tubes, both of stage 4.
constexpr StatePoint kStage4Surface{
    4, "surfaceBoilingTemp", temperature,
    resultAt<&ChainRecords::stage4Result, &Stage4Result::surfaceBoilingTemp>};
constexpr StatePoint kStage4Tube{
    4, "tubeBoilingTemp", temperature,
    resultAt<&ChainRecords::stage4Result, &Stage4Result::tubeBoilingTemp>};

constexpr SolutionField kSolutionFields[] = {
    {2, "normalDepression", normalDepression, "нормальная температурная депрессия, °C"_cp, false,
     nullptr},
    {3, "solutionDensity", density, "плотность раствора, кг/м3"_cp, false, &kStage2Boiling},
    {5, "feedDissolutionHeat", dissolutionHeat, "теплота растворения, кДж/кг"_cp, true,
     &kStage4Surface},
    {5, "dissolutionHeat", dissolutionHeat, "теплота растворения, кДж/кг"_cp, false,
     &kStage4Surface},
    {5, "solutionHeatCapacity", heatCapacity, "теплоемкость раствора, кДж/(кг*К)"_cp, false,
     &kStage4Surface},
    {5, "feedHeatCapacity", heatCapacity, "теплоемкость раствора, кДж/(кг*К)"_cp, true,
     &kStage4Surface},
    {6, "solutionViscosity", viscosity, "вязкость раствора, Па*с"_cp, false, &kStage4Tube},
    {6, "solutionConductivity", thermalConductivity, "теплопроводность раствора, Вт/(м*К)"_cp,
     false, &kStage4Tube},
    {6, "surfaceTension", surfaceTension, "поверхностное натяжение раствора, Н/м"_cp, false,
     &kStage4Tube},
};

}  // namespace

std::span<const SolutionField> solutionFields() { return kSolutionFields; }

const SolutionField* findSolutionField(int n, std::string_view key) {
    static constexpr StageRows rows(kSolutionFields);
    return rows.find(n, key);
}

std::string solutionFillText(const SolutionField& s) {
    std::string out = std::string(s.what) + ", при концентрации "_cp +
                      (s.feed ? "initialConc расчета 1"_cp : "корпуса"_cp);
    if (s.temperature)
        out += " и "_cp + pointText(*s.temperature);
    else
        out += " и атмосферном давлении"_cp;
    return out;
}
