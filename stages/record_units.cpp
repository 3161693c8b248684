#include "stages/record_units.h"

#include "core/cp866.h"

namespace {

constexpr const char* kCelsius = "°C"_cp;
constexpr const char* kFlow = "кг/ч"_cp;
constexpr const char* kConcentration = "% масс."_cp;
constexpr const char* kSpecificHeat = "кДж/кг"_cp;
constexpr const char* kHeatCapacity = "кДж/(кг·К)"_cp;
constexpr const char* kPressure = "кгс/см2"_cp;
constexpr const char* kDensity = "кг/м3"_cp;
constexpr const char* kLength = "м"_cp;
constexpr const char* kConductivity = "Вт/(м·К)"_cp;
constexpr const char* kFilmCoeff = "Вт/(м2·К)"_cp;

constexpr RecordUnit kUnits[] = {
    {"Stage1Data", "fullName", ""},
    {"Stage1Data", "group", ""},
    {"Stage1Data", "feedRate", kFlow},
    {"Stage1Data", "initialConc", kConcentration},
    {"Stage1Data", "finalConc", kConcentration},
    {"Stage1Data", "evaporatedWater", kFlow},
    {"Stage1Data", "effectConc", kConcentration},
    {"Stage2Input", "heatingSteamTemp", kCelsius},
    {"Stage2Input", "condenserVaporTemp", kCelsius},
    {"Stage2Input", "hydraulicLoss", kCelsius},
    {"Stage2Input", "normalDepression", kCelsius},
    {"Stage2Result", "steamTemp", kCelsius},
    {"Stage2Result", "secondaryVaporTemp", kCelsius},
    {"Stage2Result", "boilingTemp", kCelsius},
    {"Stage2Result", "usefulTempDiff", kCelsius},
    {"Stage2Result", "hydraulicLossSum", kCelsius},
    {"Stage3Input", "vaporizationHeat", kSpecificHeat},
    {"Stage3Input", "secondaryVaporPressure", kPressure},
    {"Stage3Input", "waterDensity", kDensity},
    {"Stage3Input", "solutionDensity", kDensity},
    {"Stage3Input", "tubeLength", kLength},
    {"Stage3Result", "optimalFillHeight", kLength},
    {"Stage3Result", "midTubePressure", kPressure},
    {"Stage3Result", "tempDepression", kCelsius},
    {"Stage3Result", "tempDepressionSum", kCelsius},
    {"Stage4Input", "waterBoilingTemp", kCelsius},
    {"Stage4Input", "heatLoad", "кВт"_cp},
    {"Stage4Input", "heatTransferCoeff", "кВт/(м2·К)"_cp},
    {"Stage4Result", "steamTemp", kCelsius},
    {"Stage4Result", "tubeBoilingTemp", kCelsius},
    {"Stage4Result", "secondaryVaporTemp", kCelsius},
    {"Stage4Result", "surfaceBoilingTemp", kCelsius},
    {"Stage4Result", "hydrostaticDepression", kCelsius},
    {"Stage4Result", "usefulTempDiff", kCelsius},
    {"Stage4Result", "usefulTempDiffSum", kCelsius},
    {"Stage5Input", "heatingSteamEnthalpy", kSpecificHeat},
    {"Stage5Input", "condensateEnthalpy", kSpecificHeat},
    {"Stage5Input", "feedDissolutionHeat", kSpecificHeat},
    {"Stage5Input", "dissolutionHeat", kSpecificHeat},
    {"Stage5Input", "secondaryVaporEnthalpy", kSpecificHeat},
    {"Stage5Input", "solutionHeatCapacity", kHeatCapacity},
    {"Stage5Input", "feedHeatCapacity", kHeatCapacity},
    {"Stage5Input", "heatLossFactor", ""},
    {"Stage5Result", "effectEvaporation", kFlow},
    {"Stage5Result", "heatLoad", "кВт"_cp},
    {"Stage5Result", "heatingSteamFlow", kFlow},
    {"Stage5Result", "effectConc", kConcentration},
    {"Stage6Input", "secondaryVaporDensity", kDensity},
    {"Stage6Input", "specificVaporizationHeat", "Дж/кг"_cp},
    {"Stage6Input", "solutionViscosity", "Па·с"_cp},
    {"Stage6Input", "solutionConductivity", kConductivity},
    {"Stage6Input", "surfaceTension", "Н/м"_cp},
    {"Stage6Input", "scaleThickness", kLength},
    {"Stage6Input", "wallThickness", kLength},
    {"Stage6Input", "scaleConductivity", kConductivity},
    {"Stage6Input", "wallConductivity", kConductivity},
    {"Stage6Result", "heatFlux", "Вт/м2"_cp},
    {"Stage6Result", "filmCoeff", kFilmCoeff},
    {"Stage6Result", "heatTransferCoeff", kFilmCoeff},
    {"Stage7Input", "tubeOuterDiameter", kLength},
    {"Stage7Result", "usefulTempDiff", kCelsius},
    {"Stage7Result", "heatTransferSurface", "м2"_cp},
    {"Stage7Result", "usefulTempDiffSum", kCelsius},
    {"Stage7Result", "tubeCount", ""},
};

}  // namespace

std::span<const RecordUnit> recordUnits() { return kUnits; }

const char* recordUnit(std::string_view record, std::string_view key) {
    for (const RecordUnit& u : kUnits)
        if (u.record == record && u.key == key) return u.unit;
    return nullptr;
}

std::string recordName(int n, bool result) {
    if (n == 1) return "Stage1Data";
    return "Stage" + std::to_string(n) + (result ? "Result" : "Input");
}
