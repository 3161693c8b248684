#include "design/automatic_fields.h"

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "design/iterate_design.h"
#include "plant/steam_fields.h"

namespace {

std::string iteratedKeysText() {
    std::string keys;
    for (std::string_view key : kIteratedKeys) {
        if (!keys.empty()) keys += " и "_cp;
        keys += key;
    }
    return keys;
}

// Whether a driver of the run types stage n's automatic field f.
bool typed(int n, const PlantField& f, bool iterate) {
    const SteamField* steam = findSteamField(n, f.key);
    return (iterate && isIteratedField(n, f.key)) || f.pressure > 0 ||
           (steam && steam->takesAuto());
}

std::string reason(int n, const PlantField& f) {
    if (isIteratedField(n, f.key)) return "\"auto\" допустимо только вместе с --iterate"_cp;
    if (findSteamField(n, f.key))
        return "\"auto\" не задает температуры: нужно { pressure = P }, P в кгс/см2 (абс.)"_cp;
    return "\"auto\" допустимо только для свойств воды и пара (см. evaporator "
           "--template=auto) и для "_cp +
           iteratedKeysText() + " расчета "_cp + std::to_string(kIteratedStage) +
           " вместе с --iterate"_cp;
}

}  // namespace

bool checkAutomaticFields(const PlantFile& plant, bool iterate, std::string& error) {
    const PlantField* first = nullptr;
    int firstStage = 0;
    for (int n = 1; n <= kStageCount; ++n) {
        const auto& stage = plant.stages[static_cast<std::size_t>(n - 1)];
        if (!stage) continue;
        for (const PlantField& f : stage->fields)
            if (f.automatic && !typed(n, f, iterate) && (!first || f.line < first->line)) {
                first = &f;
                firstStage = n;
            }
    }
    if (!first) return true;
    error = echoedText(plant.name) + ":" + std::to_string(first->line) + ": [stage" +
            std::to_string(firstStage) + "] " + std::string(first->key) + ": " +
            cp866::toUtf8(reason(firstStage, *first));
    return false;
}
