#pragma once

#include "core/dialog_items.h"
#include "core/outcome.h"
#include "dialogs/stage_dialog.h"

// The input dialog of stages 2 to 7. "Задано" transfers the fields into the
// input record, checks them, runs the calculation and shows its results in a
// dialog of their own; continuing there lets the chain go on. Either way the
// input dialog then closes. A refused check or a failed calculation shows
// its one message and leaves the dialog open.
class TCalcStageDialog : public TStageDialog {
public:
    // closeNamesSelf: the closing cmClose carries the dialog as its info.
    TCalcStageDialog(const DialogLayout& input, const DialogLayout& results, bool closeNamesSelf);

    void handleEvent(TEvent& event) override;

protected:
    virtual void* inputRecord() = 0;
    virtual void* resultRecord() = 0;
    // Reads the input record and the snapshots, writes the result record,
    // checks the floating-point flags.
    virtual Outcome calculate() = 0;

private:
    const DialogLayout& resultsLayout;
    const bool closeNamesSelf;
};
