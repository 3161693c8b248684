#pragma once

#include <new>
#include <utility>

#include "ui/dialog_builder.h"
#include "ui/dialog_items.h"
#include "ui/stage_dialog.h"

// The input dialog of stages 2 to 7. "Задано" transfers the fields into the
// input record, checks them, runs the calculation and shows its results in a
// dialog of their own; continuing there lets the chain go on. Either way the
// input dialog then closes.
class TCalcStageDialog : public TStageDialog {
public:
    // closeNamesSelf: the closing cmClose carries the dialog as its info.
    TCalcStageDialog(const DialogLayout& input, const DialogLayout& results, bool closeNamesSelf);

    void handleEvent(TEvent& event) override;

protected:
    virtual void* inputRecord() = 0;
    virtual void* resultRecord() = 0;
    // Reads the input record and the snapshots, writes the result record;
    // false after it has shown why it failed.
    virtual bool calculate() = 0;

private:
    const DialogLayout& resultsLayout;
    const bool closeNamesSelf;
};

// Builds a stage dialog: constructs it, inserts the layout's controls and
// sets the initial focus. Null if it cannot be allocated.
template <class Dialog, class... Args>
Dialog* buildStageDialog(const DialogLayout& layout, Args&&... args) {
    auto* d = new (std::nothrow) Dialog(std::forward<Args>(args)...);
    if (!d) return nullptr;
    insertItems(*d, layout.items);
    d->selectNext(false);
    return d;
}
