/*
 * Runs stage 1 within its own input dialog, driven by two broadcasts. cmGiven reads, checks and
 * calculates; cmOK lets the chain go on, provided stage1Calculated is set.
 */
#include "dialogs/stage1_dialog.h"

#include "core/commands.h"
#include "core/cp866.h"
#include "dialogs/outcome_box.h"
#include "tui/program.h"

std::int16_t stage1Calculated = 0;

TStage1Dialog::TStage1Dialog()
    : TStageDialog(Stage1::inputLayout.bounds, Stage1::inputLayout.title), Stage1::Model{} {
    stageContinue = 0;
    stage1Calculated = 0;
}

void TStage1Dialog::handleEvent(TEvent& event) {
    if (event.what == evBroadcast && event.message.command == cmGiven) {
        clearEvent(event);
        getData(&data);
        // The record is checked first and the field limits second, so a refusal by checkInputs
        // shows only its own message.
        if (!showOutcome(Stage1::checkInputs(*this)) || !valid(cmCheckLimits)) return;
        // Set before the calculation, so cmOK is accepted even after one that failed.
        stage1Calculated = 1;
        if (showOutcome(runCalculation<Stage1>(*this))) {
            setData(&data);
            redraw();
        }
    } else if (event.what == evBroadcast && event.message.command == cmOK) {
        if (stage1Calculated == 0) {
            clearEvent(event);
            showOutcome(Outcome::error("Расчет не был произведен"_cp));
            return;
        }
        // Set before the close command goes out; the event is not cleared and still reaches the
        // base class.
        stageContinue = 1;
        message(TProgram::deskTop, evCommand, cmClose, nullptr);
    }
    TStageDialog::handleEvent(event);
}
