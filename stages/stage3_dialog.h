/*
 * Keeps the earlier stages' records by value next to its own input and result, while the base
 * class reaches just the last two, through untyped pointers.
 */
#pragma once

#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "ui/calc_stage_dialog.h"

class TStage3Dialog : public TCalcStageDialog {
public:
    explicit TStage3Dialog(StageDialogs* dialogs);

    /* Receives the other dialogs as const, so this step can read from them but not change them
       through that reference. */
    void prefill(const StageDialogs& dialogs) override;

    StageDialogs* stageDialogs;
    Stage1Data stage1;
    Stage2Input stage2Input;
    Stage2Result stage2Result;
    Stage3Input input;
    Stage3Result result;

protected:
    void* inputRecord() override { return &input; }
    void* resultRecord() override { return &result; }
    bool calculate() override;
};

TStage3Dialog* buildStage3Dialog(StageDialogs& dialogs);
