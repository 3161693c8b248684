#include "app/fp_check.h"
#include "stages/stage1_dialog.h"
#include "stages/stage2_dialog.h"
#include "stages/stage3_dialog.h"
#include "stages/stage4_dialog.h"
#include "stages/stage5_dialog.h"
#include "stages/stage6_dialog.h"
#include "stages/take_over.h"
#include "tui/message_box.h"

TStage6Dialog::TStage6Dialog(StageDialogs* dialogs)
    : TCalcStageDialog(stage6InputLayout, stage6ResultsLayout, true),
      stageDialogs(dialogs),
      stage1{},
      stage2Input{},
      stage3Input{},
      stage4Input{},
      stage5Input{},
      stage2Result{},
      stage3Result{},
      stage4Result{},
      stage5Result{},
      input{},
      result{} {}

void TStage6Dialog::prefill(const StageDialogs& d) {
    takeOver(stage1, d[0], &TStage1Dialog::data);
    takeOver(stage2Input, d[1], &TStage2Dialog::input);
    takeOver(stage3Input, d[2], &TStage3Dialog::input);
    takeOver(stage4Input, d[3], &TStage4Dialog::input);
    takeOver(stage5Input, d[4], &TStage5Dialog::input);
    takeOver(stage2Result, d[1], &TStage2Dialog::result);
    takeOver(stage3Result, d[2], &TStage3Dialog::result);
    takeOver(stage4Result, d[3], &TStage4Dialog::result);
    takeOver(stage5Result, d[4], &TStage5Dialog::result);
}

bool TStage6Dialog::calculate() {
    switch (calculateStage6(stage3Input, stage4Result, stage5Input, input, result)) {
        case Stage6Status::ok:
            return fpCheck();
        case Stage6Status::outOfRange:
            messageBox(stage6RangeMessage, mfWarning | mfOKButton);
            return false;
        case Stage6Status::searchFailed:
            reportFpFailure();
            return false;
    }
    return false;
}

TStage6Dialog* buildStage6Dialog(StageDialogs& dialogs) {
    return buildStageDialog<TStage6Dialog>(stage6InputLayout, &dialogs);
}
