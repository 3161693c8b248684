/*
 * Gives the shared calculation dialog its stage 2 records as untyped pointers to its own members,
 * and overrides the calculation itself.
 */
#pragma once

#include "stages/stage2.h"
#include "ui/calc_stage_dialog.h"

class TStage2Dialog : public TCalcStageDialog {
public:
    TStage2Dialog();

    Stage2Input input;
    Stage2Result result;

protected:
    void* inputRecord() override { return &input; }
    void* resultRecord() override { return &result; }
    bool calculate() override;
};

TStage2Dialog* buildStage2Dialog();
