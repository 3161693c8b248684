#pragma once

#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"
#include "ui/calc_stage_dialog.h"

class TStage7Dialog : public TCalcStageDialog {
public:
    explicit TStage7Dialog(StageDialogs* dialogs);

    void prefill(const StageDialogs& dialogs) override;

    StageDialogs* stageDialogs;
    Stage1Data stage1;
    Stage2Input stage2Input;
    Stage3Input stage3Input;
    Stage4Input stage4Input;
    Stage5Input stage5Input;
    Stage6Input stage6Input;
    Stage2Result stage2Result;
    Stage3Result stage3Result;
    Stage4Result stage4Result;
    Stage5Result stage5Result;
    Stage6Result stage6Result;
    Stage7Input input;
    Stage7Result result;

protected:
    void* inputRecord() override { return &input; }
    void* resultRecord() override { return &result; }
    bool calculate() override;
};

TStage7Dialog* buildStage7Dialog(StageDialogs& dialogs);
