#include "design/automatic_fields.h"

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "design/iterate_design.h"
#include "plant/solution_fields.h"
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

// Whether the file's solute has the property of a solution field.
bool soluteHas(const PlantFile& plant, const SolutionField& s) {
    return plant.solute && plant.solute->entry(s.property).correlation;
}

// Whether a driver of the run types stage n's automatic field f.
bool typed(const PlantFile& plant, int n, const PlantField& f, bool iterate) {
    const SteamField* steam = findSteamField(n, f.key);
    const SolutionField* solution = findSolutionField(n, f.key);
    return (iterate && isIteratedField(n, f.key)) || f.pressure > 0 ||
           (steam && steam->takesAuto()) || (solution && soluteHas(plant, *solution));
}

std::string reason(const PlantFile& plant, int n, const PlantField& f) {
    if (isIteratedField(n, f.key)) return "\"auto\" допустимо только вместе с --iterate"_cp;
    if (const SolutionField* s = findSolutionField(n, f.key)) {
        if (!plant.solute)
            return "\"auto\" для свойств раствора нужна таблица [solution] с solute (см. "
                   "evaporator --template=auto)"_cp;
        return "\"auto\" невозможно: у раствора "_cp + std::string(plant.solute->key) +
               " нет свойства "_cp + std::string(solution::propertyKey(s->property)) + ": " +
               std::string(plant.solute->entry(s->property).absentReason);
    }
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
            if (f.automatic && !typed(plant, n, f, iterate) && (!first || f.line < first->line)) {
                first = &f;
                firstStage = n;
            }
    }
    if (!first) return true;
    error = echoedText(plant.name) + ":" + std::to_string(first->line) + ": [stage" +
            std::to_string(firstStage) + "] " + std::string(first->key) + ": " +
            cp866::toUtf8(reason(plant, firstStage, *first));
    return false;
}
