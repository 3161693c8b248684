#include "app/evaporator_app.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "core/cp866.h"
#include "dialogs/print_report.h"
#include "dialogs/stage_dialogs.h"
#include "tui/driver/keys.h"

TEvaporatorApp::TEvaporatorApp(Terminal& aTerminal, PlantSession* aSession)
    : TApplication(aTerminal, {&TEvaporatorApp::initStatusLine, &TEvaporatorApp::initMenuBar,
                               &TProgram::initDeskTop}),
      session(aSession) {}

TEvaporatorApp::~TEvaporatorApp() {
    for (TStageDialog*& d : stageDialogs) {
        TObject::destroy(d);
        d = nullptr;
    }
}

namespace {
// The menu entry of stage n: "Расчет ~n~" on Alt-n. The entries are made
// once and live as long as the program, as the menu keeps their texts.
struct StageMenuEntry {
    std::string name, keyText;
    std::uint16_t keyCode;
};

const char* const kStageMenuName = "Расчет ~"_cp;

const StageMenuEntry& stageMenuEntry(int n) {
    static std::array<StageMenuEntry, kStageCount> entries;
    StageMenuEntry& e = entries[static_cast<std::size_t>(n - 1)];
    if (e.name.empty()) {
        const std::string digit = std::to_string(n);
        e = {kStageMenuName + digit + "~", "Alt-" + digit, altCodeOf(digit.back())};
    }
    return e;
}

// The stages are listed in two groups, a separator before this one.
constexpr int kSecondMenuGroup = 5;
}  // namespace

TMenuBar* TEvaporatorApp::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    std::vector<TMenuItem> items;
    for (int n = 1; n <= kStageCount; ++n) {
        if (n == kSecondMenuGroup) items.push_back(TMenuItem::separator());
        const StageMenuEntry& e = stageMenuEntry(n);
        items.push_back({e.name.c_str(), stageCommand(n), e.keyCode, 0, e.keyText.c_str()});
    }
    items.push_back(TMenuItem::separator());
    items.push_back({"Печать"_cp, cmPrintReport, kbAltP, 0, "Alt-P"});
    items.push_back({"E~x~it", cmQuit, kbAltX, 0, "Alt-X"});
    return new TMenuBar(r, {{"Расчеты"_cp, kbAltR, 0, std::move(items)}});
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
    if (const int stage = stageOfCommand(command); stage != 0)
        runStages(stage - 1);
    else if (command == cmPrintReport)
        printReport(ownRecords(stageDialogs));
}

void TEvaporatorApp::runStages(int first) {
    stageContinue = 1;
    for (int i = first; i < kStageCount && stageContinue == 1; ++i) {
        stageContinue = 0;
        TStageDialog*& d = stageDialogs[static_cast<std::size_t>(i)];
        if (!d) {
            d = createStageDialog(i, stageDialogs);
            if (d && session) session->typeInto(i, *d);
        }
        if (!d) break;  // no dialog for this stage: the chain ends here
        d->prefill(stageDialogs);
        if (session) session->fill(i, stageDialogs);
        deskTop->execView(d);
    }
    stageContinue = 0;
}
