#pragma once

#include "tui/program.h"
#include "ui/stage_dialog.h"

// The calculator: menu "Расчеты", status line, and the seven stage dialogs,
// created on first use and kept until the end.
class TEvaporatorApp : public TApplication {
public:
    explicit TEvaporatorApp(Terminal& aTerminal);
    ~TEvaporatorApp() override;

    void handleEvent(TEvent& event) override;
    // Runs stage first and, while the user continues, the stages after it.
    void runStages(int first);

    static TStatusLine* initStatusLine(TRect r);
    static TMenuBar* initMenuBar(TRect r);

    StageDialogs stageDialogs{};
};

// A new dialog of the stage with this index (0 for stage 1), or null.
TStageDialog* createStageDialog(int index, StageDialogs& stageDialogs);
