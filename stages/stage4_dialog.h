/*
 * Holds copies of the records of stages 1 to 3 beside its own pair, so its data does not depend on
 * the other dialogs' members staying unchanged. The base class gets at input and result through
 * the two pointer overrides.
 */
#pragma once

#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "ui/calc_stage_dialog.h"

class TStage4Dialog : public TCalcStageDialog {
public:
    /* Takes a mutable pointer, whereas prefill gets a const reference and the builder function a
       plain reference. */
    explicit TStage4Dialog(StageDialogs* dialogs);

    void prefill(const StageDialogs& dialogs) override;

    StageDialogs* stageDialogs;
    Stage1Data stage1;
    Stage2Input stage2Input;
    Stage3Input stage3Input;
    Stage2Result stage2Result;
    Stage3Result stage3Result;
    Stage4Input input;
    Stage4Result result;

protected:
    void* inputRecord() override { return &input; }
    void* resultRecord() override { return &result; }
    bool calculate() override;
};

TStage4Dialog* buildStage4Dialog(StageDialogs& dialogs);
