#pragma once

#include <cstdint>
#include <new>

#include "stages/chain_records.h"
#include "ui/calc_stage_dialog.h"
#include "ui/dialog_builder.h"

// The stage input dialogs: views over the stage models of stages/stage.h.

// Each stage's own records out of the stage dialogs; a stage never run
// gives zeros.
ChainRecords ownRecords(const StageDialogs& stageDialogs);

// The input dialog of stages 2 to 7 over the stage's model, which it embeds
// after the dialog part. "Задано" runs the protocol of TCalcStageDialog.
template <class Stage>
class TStageDialogOf final : public TCalcStageDialog, public Stage::Model {
public:
    explicit TStageDialogOf(StageDialogs* dialogs)
        : TCalcStageDialog(Stage::inputLayout, Stage::resultsLayout, Stage::closeNamesSelf),
          Stage::Model{},
          stageDialogs(dialogs) {}

    void prefill(const StageDialogs& dialogs) override {
        Stage::prefill(*this, ownRecords(dialogs));
    }

    // The application's array, as the builder received it.
    StageDialogs* const stageDialogs;

protected:
    void* inputRecord() override { return &(this->*Stage::input); }
    void* resultRecord() override { return &(this->*Stage::result); }
    Outcome calculate() override { return runCalculation<Stage>(*this); }
};

using TStage2Dialog = TStageDialogOf<Stage2>;
using TStage3Dialog = TStageDialogOf<Stage3>;
using TStage4Dialog = TStageDialogOf<Stage4>;
using TStage5Dialog = TStageDialogOf<Stage5>;
using TStage6Dialog = TStageDialogOf<Stage6>;
using TStage7Dialog = TStageDialogOf<Stage7>;

// Set once a press of "Задано" has passed the input checks; "Продолж" is
// refused until then.
extern std::int16_t stage1Calculated;

// The material balance: its results show in its own display-only fields, and
// "Продолж" continues the chain.
class TStage1Dialog final : public TStageDialog, public Stage1::Model {
public:
    TStage1Dialog();

    void handleEvent(TEvent& event) override;
};

// The builder of a stage's input dialog: constructs it, inserts the controls
// of Stage::inputLayout and sets the initial focus. Null if it cannot be
// allocated.
template <class Stage, class Dialog = TStageDialogOf<Stage>, class... Args>
Dialog* buildStageDialog(Args... args) {
    auto* d = new (std::nothrow) Dialog(args...);
    if (!d) return nullptr;
    insertItems(*d, Stage::inputLayout.items);
    d->selectNext(false);
    return d;
}
