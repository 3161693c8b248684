#include "stages/stage_dialogs.h"

namespace {
template <class Stage, class Dialog = TStageDialogOf<Stage>>
void storeOwn(const TStageDialog* dialog, ChainRecords& chain) {
    if (dialog) Stage::store(*static_cast<const Dialog*>(dialog), chain);
}
}  // namespace

ChainRecords ownRecords(const StageDialogs& d) {
    ChainRecords chain{};
    storeOwn<Stage1, TStage1Dialog>(d[0], chain);
    storeOwn<Stage2>(d[1], chain);
    storeOwn<Stage3>(d[2], chain);
    storeOwn<Stage4>(d[3], chain);
    storeOwn<Stage5>(d[4], chain);
    storeOwn<Stage6>(d[5], chain);
    storeOwn<Stage7>(d[6], chain);
    return chain;
}
