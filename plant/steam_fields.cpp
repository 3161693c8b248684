#include "plant/steam_fields.h"

#include "core/cp866.h"
#include "plant/stage_rows.h"
#include "steam/saturation.h"

namespace {

double givenPressure(const ChainRecords&, const PlantField& field) { return field.pressure; }

using enum StateQuantity;

constexpr StatePoint kGivenPressure{0, "pressure", pressure, givenPressure};
constexpr StatePoint kStage2Vapor{
    2, "secondaryVaporTemp", temperature,
    resultAt<&ChainRecords::stage2Result, &Stage2Result::secondaryVaporTemp>};
constexpr StatePoint kStage3MidTube{
    3, "midTubePressure", pressure,
    resultAt<&ChainRecords::stage3Result, &Stage3Result::midTubePressure>};
constexpr StatePoint kStage4Steam{4, "steamTemp", temperature,
                                  resultAt<&ChainRecords::stage4Result, &Stage4Result::steamTemp>};
constexpr StatePoint kStage4Vapor{
    4, "secondaryVaporTemp", temperature,
    resultAt<&ChainRecords::stage4Result, &Stage4Result::secondaryVaporTemp>};

// The liquid at saturation is region 1 of the formulation, the vapour
// region 2: ' is the boiling water, '' the dry saturated steam.
constexpr SteamField kSteamFields[] = {
    {2, "heatingSteamTemp", "температура насыщения, °C"_cp, steam::saturationTemperature, 1,
     kGivenPressure},
    {2, "condenserVaporTemp", "температура насыщения, °C"_cp, steam::saturationTemperature, 1,
     kGivenPressure},
    {3, "vaporizationHeat", "теплота парообразования r, кДж/кг"_cp, steam::vaporizationHeat, 1,
     kStage2Vapor},
    {3, "secondaryVaporPressure", "давление насыщения, кгс/см2"_cp, steam::saturationPressure, 1,
     kStage2Vapor},
    {3, "waterDensity", "плотность воды, кг/м3"_cp, steam::liquidDensity, 1, kStage2Boiling},
    {4, "waterBoilingTemp", "температура насыщения, °C"_cp, steam::saturationTemperature, 1,
     kStage3MidTube},
    {5, "heatingSteamEnthalpy", "энтальпия пара h'', кДж/кг"_cp, steam::vaporEnthalpy, 1,
     kStage4Steam},
    {5, "condensateEnthalpy", "энтальпия воды h', кДж/кг"_cp, steam::liquidEnthalpy, 1,
     kStage4Steam},
    {5, "secondaryVaporEnthalpy", "энтальпия пара h'', кДж/кг"_cp, steam::vaporEnthalpy, 1,
     kStage4Vapor},
    {6, "secondaryVaporDensity", "плотность пара, кг/м3"_cp, steam::vaporDensity, 1, kStage4Vapor},
    {6, "specificVaporizationHeat", "теплота парообразования r, Дж/кг"_cp, steam::vaporizationHeat,
     1000, kStage4Vapor},
};

}  // namespace

std::span<const SteamField> steamFields() { return kSteamFields; }

const SteamField* findSteamField(int n, std::string_view key) {
    static constexpr StageRows rows(kSteamFields);
    return rows.find(n, key);
}

std::string pointText(const StatePoint& p) {
    std::string out(p.key);
    if (p.stage != 0) out += " расчета "_cp + std::to_string(p.stage);
    return out;
}

std::string fillText(const SteamField& s) {
    return std::string(s.property) + ", при "_cp +
           (s.takesPressure() ? std::string("давлении P, кгс/см2 (абс.)"_cp) : pointText(s.point));
}

std::string pressureFieldsText() {
    std::string keys;
    int stage = 0;
    for (const SteamField& s : kSteamFields) {
        if (!s.takesPressure()) continue;
        if (!keys.empty()) keys += " и "_cp;
        keys += s.key;
        stage = s.stage;
    }
    return keys + " расчета "_cp + std::to_string(stage);
}
