#pragma once

#include <new>

#include "dialogs/calc_stage_dialog.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/stage1_dialog.h"
#include "stages/chain_records.h"

// The stage input dialogs: views over the stage models of stages/stage.h.

// Each stage's own records out of the stage dialogs; a stage never run
// gives zeros.
ChainRecords ownRecords(const StageDialogs& stageDialogs);

// Whether stage n (2 to 7) has computed: its dialog's result record, zeros
// from its construction, holds what a calculation stored.
bool holdsResults(const StageDialogs& stageDialogs, int n);

// The input dialog of stages 2 on over the stage's model, which it embeds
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

// The input dialog class of a stage: stage 1 has one of its own.
template <class Stage>
struct StageDialogClass {
    using type = TStageDialogOf<Stage>;
};
template <>
struct StageDialogClass<Stage1> {
    using type = TStage1Dialog;
};
template <class Stage>
using StageDialogOf = typename StageDialogClass<Stage>::type;

// The builder of a stage's input dialog: constructs it, inserts the controls
// of Stage::inputLayout and sets the initial focus. A stage that takes over
// from earlier stages receives the application's array, the others none.
// Null if it cannot be allocated.
template <class Stage>
StageDialogOf<Stage>* buildStageDialog(StageDialogs& stageDialogs) {
    using Dialog = StageDialogOf<Stage>;
    Dialog* d = nullptr;
    if constexpr (std::is_constructible_v<Dialog, StageDialogs*>)
        d = new (std::nothrow) Dialog(takesOver<Stage> ? &stageDialogs : nullptr);
    else
        d = new (std::nothrow) Dialog();
    if (!d) return nullptr;
    insertItems(*d, Stage::inputLayout.items);
    d->selectNext(false);
    return d;
}

// A new dialog of the stage with this index (0 for stage 1), or null for an
// index that is no stage's.
TStageDialog* createStageDialog(int index, StageDialogs& stageDialogs);
