#include "dialogs/stage_dialogs.h"

#include <cstring>
#include <type_traits>

ChainRecords ownRecords(const StageDialogs& d) {
    ChainRecords chain{};
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        if (const TStageDialog* dialog = d[static_cast<std::size_t>(n - 1)])
            Stage::store(*static_cast<const StageDialogOf<Stage>*>(dialog), chain);
        return true;
    });
    return chain;
}

bool holdsResults(const StageDialogs& d, int n) {
    bool holds = false;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int m) {
        if (m != n) return true;
        if constexpr (requires { Stage::result; }) {
            if (const TStageDialog* dialog = d[static_cast<std::size_t>(n - 1)]) {
                const auto& result =
                    static_cast<const StageDialogOf<Stage>&>(*dialog).*Stage::result;
                const std::remove_cvref_t<decltype(result)> zeros{};
                holds = std::memcmp(&result, &zeros, sizeof result) != 0;
            }
        }
        return false;
    });
    return holds;
}

TStageDialog* createStageDialog(int index, StageDialogs& stageDialogs) {
    TStageDialog* created = nullptr;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        if (n != index + 1) return true;
        created = buildStageDialog<Stage>(stageDialogs);
        return false;
    });
    return created;
}
