#include "app/fp_check.h"
#include "stages/stage1_dialog.h"
#include "stages/stage2_dialog.h"
#include "stages/stage3_dialog.h"
#include "stages/take_over.h"

TStage3Dialog::TStage3Dialog(StageDialogs* dialogs)
    : TCalcStageDialog(stage3InputLayout, stage3ResultsLayout, true),
      stageDialogs(dialogs),
      stage1{},
      stage2Input{},
      stage2Result{},
      input{},
      result{} {}

void TStage3Dialog::prefill(const StageDialogs& d) {
    takeOver(stage1, d[0], &TStage1Dialog::data);
    takeOver(stage2Input, d[1], &TStage2Dialog::input);
    takeOver(stage2Result, d[1], &TStage2Dialog::result);
}

bool TStage3Dialog::calculate() {
    calculateStage3(stage2Input, stage2Result, input, result);
    return fpCheck();
}

TStage3Dialog* buildStage3Dialog(StageDialogs& dialogs) {
    return buildStageDialog<TStage3Dialog>(stage3InputLayout, &dialogs);
}
