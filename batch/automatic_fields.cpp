#include "batch/automatic_fields.h"

#include "batch/iterate_design.h"
#include "core/cp866.h"

namespace {

std::string iteratedKeysText() {
    std::string keys;
    for (std::string_view key : kIteratedKeys) {
        if (!keys.empty()) keys += " и "_cp;
        keys += key;
    }
    return keys;
}

}  // namespace

bool checkAutomaticFields(const PlantFile& plant, bool iterate, std::string& error) {
    const PlantField* first = nullptr;
    int firstStage = 0;
    for (int n = 1; n <= kStageCount; ++n) {
        const auto& stage = plant.stages[static_cast<std::size_t>(n - 1)];
        if (!stage) continue;
        for (const PlantField& f : stage->fields)
            if (f.automatic && !(iterate && isIteratedField(n, f.key)) &&
                (!first || f.line < first->line)) {
                first = &f;
                firstStage = n;
            }
    }
    if (!first) return true;
    const std::string reason = isIteratedField(firstStage, first->key)
                                   ? std::string("\"auto\" допустимо только вместе с --iterate"_cp)
                                   : "\"auto\" допустимо только для "_cp + iteratedKeysText() +
                                         " расчета "_cp + std::to_string(kIteratedStage) +
                                         " вместе с --iterate"_cp;
    error = plant.name + ":" + std::to_string(first->line) + ": [stage" +
            std::to_string(firstStage) + "] " + std::string(first->key) + ": " +
            cp866::toUtf8(reason);
    return false;
}
