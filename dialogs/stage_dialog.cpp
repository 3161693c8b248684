/*
 * Defines the shared continue flag and a prefill that does nothing by default.
 */
#include "dialogs/stage_dialog.h"

std::int16_t stageContinue = 0;

TStageDialog::TStageDialog(const TRect& bounds, std::string_view aTitle)
    : TDialog(bounds, aTitle) {}

void TStageDialog::prefill(const StageDialogs&) {}
