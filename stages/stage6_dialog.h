/*
 * Declares the dialog that keeps its own copies of the earlier stages' records beside its input
 * and result. The base class reaches the last two through untyped pointers from inputRecord and
 * resultRecord, which point into the dialog and so last only as long as it does.
 */
#pragma once

#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "ui/calc_stage_dialog.h"

class TStage6Dialog : public TCalcStageDialog {
public:
    explicit TStage6Dialog(StageDialogs* dialogs);

    void prefill(const StageDialogs& dialogs) override;

    StageDialogs* stageDialogs;
    Stage1Data stage1;
    Stage2Input stage2Input;
    Stage3Input stage3Input;
    Stage4Input stage4Input;
    Stage5Input stage5Input;
    Stage2Result stage2Result;
    Stage3Result stage3Result;
    Stage4Result stage4Result;
    Stage5Result stage5Result;
    Stage6Input input;
    Stage6Result result;

protected:
    void* inputRecord() override { return &input; }
    void* resultRecord() override { return &result; }
    bool calculate() override;
};

TStage6Dialog* buildStage6Dialog(StageDialogs& dialogs);
