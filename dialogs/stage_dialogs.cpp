#include "dialogs/stage_dialogs.h"

ChainRecords ownRecords(const StageDialogs& d) {
    ChainRecords chain{};
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        if (const TStageDialog* dialog = d[static_cast<std::size_t>(n - 1)])
            Stage::store(*static_cast<const StageDialogOf<Stage>*>(dialog), chain);
        return true;
    });
    return chain;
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
