#include "app/fp_check.h"
#include "stages/stage1_dialog.h"
#include "stages/stage2_dialog.h"
#include "stages/stage3_dialog.h"
#include "stages/stage4_dialog.h"
#include "stages/take_over.h"

TStage4Dialog::TStage4Dialog(StageDialogs* dialogs)
    : TCalcStageDialog(stage4InputLayout, stage4ResultsLayout, true),
      stageDialogs(dialogs),
      stage1{},
      stage2Input{},
      stage3Input{},
      stage2Result{},
      stage3Result{},
      input{},
      result{} {}

void TStage4Dialog::prefill(const StageDialogs& d) {
    takeOver(stage1, d[0], &TStage1Dialog::data);
    takeOver(stage2Input, d[1], &TStage2Dialog::input);
    takeOver(stage3Input, d[2], &TStage3Dialog::input);
    takeOver(stage2Result, d[1], &TStage2Dialog::result);
    takeOver(stage3Result, d[2], &TStage3Dialog::result);
}

bool TStage4Dialog::calculate() {
    calculateStage4(stage2Input, stage2Result, stage3Result, input, result);
    return fpCheck();
}

TStage4Dialog* buildStage4Dialog(StageDialogs& dialogs) {
    return buildStageDialog<TStage4Dialog>(stage4InputLayout, &dialogs);
}
