#include "app/evaporator_app.h"

#include "core/commands.h"
#include "report/print_report.h"
#include "stages/stage_dialogs.h"
#include "tui/driver/cp866.h"
#include "tui/driver/keys.h"

TEvaporatorApp::TEvaporatorApp(Terminal& aTerminal)
    : TApplication(aTerminal, {&TEvaporatorApp::initStatusLine, &TEvaporatorApp::initMenuBar,
                               &TProgram::initDeskTop}) {}

TEvaporatorApp::~TEvaporatorApp() {
    for (TStageDialog*& d : stageDialogs) {
        TObject::destroy(d);
        d = nullptr;
    }
}

TMenuBar* TEvaporatorApp::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    TSubMenu calculations{"Расчеты"_cp,
                          kbAltR,
                          0,
                          {
                              {"Расчет ~1~"_cp, cmStage1, kbAlt1, 0, "Alt-1"},
                              {"Расчет ~2~"_cp, cmStage2, kbAlt2, 0, "Alt-2"},
                              {"Расчет ~3~"_cp, cmStage3, kbAlt3, 0, "Alt-3"},
                              {"Расчет ~4~"_cp, cmStage4, kbAlt4, 0, "Alt-4"},
                              TMenuItem::separator(),
                              {"Расчет ~5~"_cp, cmStage5, kbAlt5, 0, "Alt-5"},
                              {"Расчет ~6~"_cp, cmStage6, kbAlt6, 0, "Alt-6"},
                              {"Расчет ~7~"_cp, cmStage7, kbAlt7, 0, "Alt-7"},
                              TMenuItem::separator(),
                              {"Печать"_cp, cmPrintReport, kbAltP, 0, "Alt-P"},
                              {"E~x~it", cmQuit, kbAltX, 0, "Alt-X"},
                          }};
    return new TMenuBar(r, {calculations});
}

TStatusLine* TEvaporatorApp::initStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    return new TStatusLine(r, {{0,
                                0xFFFF,
                                {{"~Ctrl-F5~ - Move", kbCtrlF5, cmResize},
                                 {"~F10~ - Menu", kbF10, cmMenu},
                                 {"~Alt-X~ Exit", kbAltX, cmQuit}}}});
}

void TEvaporatorApp::handleEvent(TEvent& event) {
    TProgram::handleEvent(event);
    if (event.what != evCommand) return;
    const std::uint16_t command = event.message.command;
    clearEvent(event);
    if (command > 200 && command < 208)
        runStages(command - 201);
    else if (command == cmPrintReport)
        printReport(ownRecords(stageDialogs));
}

void TEvaporatorApp::runStages(int first) {
    stageContinue = 1;
    for (int i = first; i < 7 && stageContinue == 1; ++i) {
        stageContinue = 0;
        TStageDialog*& d = stageDialogs[static_cast<std::size_t>(i)];
        if (!d) d = createStageDialog(i, stageDialogs);
        if (!d) break;  // no dialog for this stage: the chain ends here
        d->prefill(stageDialogs);
        deskTop->execView(d);
    }
    stageContinue = 0;
}

TStageDialog* createStageDialog(int index, StageDialogs& stageDialogs) {
    switch (index) {
        case 0:
            return buildStageDialog<Stage1, TStage1Dialog>();
        case 1:
            return buildStageDialog<Stage2>(nullptr);
        case 2:
            return buildStageDialog<Stage3>(&stageDialogs);
        case 3:
            return buildStageDialog<Stage4>(&stageDialogs);
        case 4:
            return buildStageDialog<Stage5>(&stageDialogs);
        case 5:
            return buildStageDialog<Stage6>(&stageDialogs);
        case 6:
            return buildStageDialog<Stage7>(&stageDialogs);
        default:
            return nullptr;
    }
}
