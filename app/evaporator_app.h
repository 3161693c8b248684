#pragma once

#include "dialogs/stage_dialog.h"
#include "tui/program.h"

// The calculator: menu "Расчеты", status line, and the stage dialogs,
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
