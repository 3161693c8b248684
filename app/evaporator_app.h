#pragma once

#include "app/plant_session.h"
#include "dialogs/stage_dialog.h"
#include "tui/program.h"

// The calculator: menu "Расчеты", status line, and the stage dialogs,
// created on first use and kept until the end. With a plant file's
// session, each dialog gets the file's texts as it is created and its
// automatic fields filled as it opens.
class TEvaporatorApp : public TApplication {
public:
    explicit TEvaporatorApp(Terminal& aTerminal, PlantSession* aSession = nullptr);
    ~TEvaporatorApp() override;

    void handleEvent(TEvent& event) override;
    // Runs stage first and, while the user continues, the stages after it.
    void runStages(int first);

    static TStatusLine* initStatusLine(TRect r);
    static TMenuBar* initMenuBar(TRect r);

    StageDialogs stageDialogs{};
    PlantSession* const session;
};
