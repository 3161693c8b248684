#include "app/fp_check.h"
#include "stages/stage1_dialog.h"
#include "stages/stage2_dialog.h"
#include "stages/stage3_dialog.h"
#include "stages/stage4_dialog.h"
#include "stages/stage5_dialog.h"
#include "stages/take_over.h"

TStage5Dialog::TStage5Dialog(StageDialogs* dialogs)
    : TCalcStageDialog(stage5InputLayout, stage5ResultsLayout, true),
      stageDialogs(dialogs),
      stage1{},
      stage2Input{},
      stage3Input{},
      stage4Input{},
      stage2Result{},
      stage3Result{},
      stage4Result{},
      input{},
      result{} {}

void TStage5Dialog::prefill(const StageDialogs& d) {
    takeOver(stage1, d[0], &TStage1Dialog::data);
    takeOver(stage2Input, d[1], &TStage2Dialog::input);
    takeOver(stage3Input, d[2], &TStage3Dialog::input);
    takeOver(stage4Input, d[3], &TStage4Dialog::input);
    takeOver(stage2Result, d[1], &TStage2Dialog::result);
    takeOver(stage3Result, d[2], &TStage3Dialog::result);
    takeOver(stage4Result, d[3], &TStage4Dialog::result);
}

bool TStage5Dialog::calculate() {
    calculateStage5(stage1, stage4Result, input, result);
    return fpCheck();
}

TStage5Dialog* buildStage5Dialog(StageDialogs& dialogs) {
    return buildStageDialog<TStage5Dialog>(stage5InputLayout, &dialogs);
}
