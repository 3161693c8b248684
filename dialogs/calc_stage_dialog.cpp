#include "dialogs/calc_stage_dialog.h"

#include "core/commands.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/outcome_box.h"
#include "tui/program.h"

TCalcStageDialog::TCalcStageDialog(const DialogLayout& input, const DialogLayout& results,
                                   bool namesSelf)
    : TStageDialog(input.bounds, input.title), resultsLayout(results), closeNamesSelf(namesSelf) {
    stageContinue = 0;
}

void TCalcStageDialog::handleEvent(TEvent& event) {
    if (event.what == evBroadcast && event.message.command == cmGiven) {
        clearEvent(event);
        getData(inputRecord());
        if (!valid(cmCheckLimits)) return;
        if (!showOutcome(calculate())) return;
        if (TDialog* results = buildDialog(resultsLayout)) {
            results->setData(resultRecord());
            if (TProgram::deskTop->execView(results) == cmOK) stageContinue = 1;
            TObject::destroy(results);
        }
        if (!closeNamesSelf) {
            message(TProgram::deskTop, evCommand, cmClose, nullptr);
            return;
        }
        message(TProgram::deskTop, evCommand, cmClose, this);
    }
    TStageDialog::handleEvent(event);
}
