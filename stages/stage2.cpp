#include "app/fp_check.h"
#include "stages/stage2_dialog.h"

TStage2Dialog::TStage2Dialog()
    : TCalcStageDialog(stage2InputLayout, stage2ResultsLayout, false), input{}, result{} {}

bool TStage2Dialog::calculate() {
    calculateStage2(input, result);
    return fpCheck();
}

TStage2Dialog* buildStage2Dialog() { return buildStageDialog<TStage2Dialog>(stage2InputLayout); }
