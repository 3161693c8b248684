#pragma once

#include <array>
#include <cstdint>

#include "stages/stage_list.h"
#include "tui/dialog.h"

class TStageDialog;
// The application's stage input dialogs, index 0 for stage 1; null
// until a stage is first run.
using StageDialogs = std::array<TStageDialog*, kStageCount>;

// Set by the user's "continue" in a stage; lets the stage chain go on.
extern std::int16_t stageContinue;

// Base of the seven stage input dialogs.
class TStageDialog : public TDialog {
public:
    TStageDialog(const TRect& bounds, std::string_view title);

    // Copies the records of earlier stages into this dialog's snapshots.
    virtual void prefill(const StageDialogs& stageDialogs);
};
