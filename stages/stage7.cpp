#include "app/fp_check.h"
#include "stages/stage1_dialog.h"
#include "stages/stage2_dialog.h"
#include "stages/stage3_dialog.h"
#include "stages/stage4_dialog.h"
#include "stages/stage5_dialog.h"
#include "stages/stage6_dialog.h"
#include "stages/stage7_dialog.h"
#include "stages/take_over.h"

TStage7Dialog::TStage7Dialog(StageDialogs* dialogs)
    : TCalcStageDialog(stage7InputLayout, stage7ResultsLayout, true),
      stageDialogs(dialogs),
      stage1{},
      stage2Input{},
      stage3Input{},
      stage4Input{},
      stage5Input{},
      stage6Input{},
      stage2Result{},
      stage3Result{},
      stage4Result{},
      stage5Result{},
      stage6Result{},
      input{},
      result{} {}

void TStage7Dialog::prefill(const StageDialogs& d) {
    takeOver(stage1, d[0], &TStage1Dialog::data);
    takeOver(stage2Input, d[1], &TStage2Dialog::input);
    takeOver(stage3Input, d[2], &TStage3Dialog::input);
    takeOver(stage4Input, d[3], &TStage4Dialog::input);
    takeOver(stage5Input, d[4], &TStage5Dialog::input);
    takeOver(stage6Input, d[5], &TStage6Dialog::input);
    takeOver(stage2Result, d[1], &TStage2Dialog::result);
    takeOver(stage3Result, d[2], &TStage3Dialog::result);
    takeOver(stage4Result, d[3], &TStage4Dialog::result);
    takeOver(stage5Result, d[4], &TStage5Dialog::result);
    takeOver(stage6Result, d[5], &TStage6Dialog::result);
}

bool TStage7Dialog::calculate() {
    calculateStage7(stage3Input, stage4Input, stage4Result, stage5Result, stage6Input, input,
                    result);
    return fpCheck();
}

TStage7Dialog* buildStage7Dialog(StageDialogs& dialogs) {
    return buildStageDialog<TStage7Dialog>(stage7InputLayout, &dialogs);
}
