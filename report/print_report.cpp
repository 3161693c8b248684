#include "report/print_report.h"

#include <fstream>

#include "report/report_format.h"
#include "stages/stage1_dialog.h"
#include "stages/stage2_dialog.h"
#include "stages/stage3_dialog.h"
#include "stages/stage4_dialog.h"
#include "stages/stage5_dialog.h"
#include "stages/stage6_dialog.h"
#include "stages/stage7_dialog.h"
#include "stages/take_over.h"
#include "tui/driver/cp866.h"
#include "tui/message_box.h"

namespace {
// Each stage's own records, never the snapshots that later stages keep.
ReportRecords workingCopies(const StageDialogs& d) {
    ReportRecords r;
    takeOver(r.stage1, d[0], &TStage1Dialog::data);
    takeOver(r.stage2Input, d[1], &TStage2Dialog::input);
    takeOver(r.stage3Input, d[2], &TStage3Dialog::input);
    takeOver(r.stage4Input, d[3], &TStage4Dialog::input);
    takeOver(r.stage5Input, d[4], &TStage5Dialog::input);
    takeOver(r.stage6Input, d[5], &TStage6Dialog::input);
    takeOver(r.stage7Input, d[6], &TStage7Dialog::input);
    takeOver(r.stage2Result, d[1], &TStage2Dialog::result);
    takeOver(r.stage3Result, d[2], &TStage3Dialog::result);
    takeOver(r.stage4Result, d[3], &TStage4Dialog::result);
    takeOver(r.stage5Result, d[4], &TStage5Dialog::result);
    takeOver(r.stage6Result, d[5], &TStage6Dialog::result);
    takeOver(r.stage7Result, d[6], &TStage7Dialog::result);
    return r;
}

bool printerNotReady() {
    messageBox("Принтер не готов.\nПроверьте и повторите операцию"_cp, mfWarning | mfOKButton);
    return false;
}
}  // namespace

bool printReport(const StageDialogs& stageDialogs) {
    const ReportRecords records = workingCopies(stageDialogs);
    messageBox("Подготовьте принтер к работе и нажмите ввод"_cp, mfWarning | mfOKButton);
    std::ofstream printer("PRN", std::ios::out | std::ios::binary | std::ios::trunc);
    if (!printer.good()) return printerNotReady();
    const bool written = writeReport(printer, records);
    printer.close();
    // A report cut short must not pass for a printed one.
    if (!written || printer.fail()) return printerNotReady();
    return true;
}
