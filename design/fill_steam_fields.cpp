#include "design/fill_steam_fields.h"

#include <optional>

#include "core/cp866.h"
#include "core/number_text.h"
#include "plant/steam_fields.h"
#include "steam/saturation.h"

namespace {

std::string outOfRange(const PlantStage& stage, const PlantField& f, const StatePoint& p,
                       double value) {
    const bool t = p.quantity == StateQuantity::temperature;
    const char* unit = t ? " °C"_cp : " кгс/см2"_cp;
    std::string out(f.key);
    if (stage.find(f.key, 1)) out += " (корпус "_cp + std::to_string(f.element + 1) + ")";
    return out + ": " + (t ? "температура "_cp : "давление "_cp) + pointText(p) + " = " +
           numberText(value) + unit + " вне таблиц воды и пара: "_cp +
           numberText(t ? steam::kMinTemp : steam::kMinPressure) + " .. " +
           numberText(t ? steam::kMaxTemp : steam::kMaxPressure) + unit;
}

}  // namespace

std::optional<double> steamFieldValue(const SteamField& s, const PlantField& f,
                                      const ChainRecords& chain, double& at) {
    at = s.point.at(chain, f);
    const std::optional<double> value = s.of(at);
    if (!value) return std::nullopt;
    return *value * s.scale;
}

bool fillSteamFields(PlantStage& stage, const ChainRecords& chain, std::string& message) {
    for (PlantField& f : stage.fields) {
        const SteamField* s = filledSteamField(f);
        if (!s) continue;
        double at = 0;
        const std::optional<double> value = steamFieldValue(*s, f, chain, at);
        if (!value) {
            message = outOfRange(stage, f, s->point, at);
            return false;
        }
        f.type(*value);
    }
    return true;
}

void clearSteamFields(PlantStage& stage) {
    for (PlantField& f : stage.fields)
        if (filledSteamField(f)) f.text.clear();
}
