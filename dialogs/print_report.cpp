#include "dialogs/print_report.h"

#include "core/cp866.h"
#include "report/printer_file.h"
#include "report/report_writer.h"
#include "tui/message_box.h"

namespace {
bool printerNotReady() {
    messageBox("Принтер не готов.\nПроверьте и повторите операцию"_cp, mfWarning | mfOKButton);
    return false;
}
}  // namespace

bool printReport(const ChainRecords& records) {
    messageBox("Подготовьте принтер к работе и нажмите ввод"_cp, mfWarning | mfOKButton);
    PrinterFile printer;
    if (!printer.isOpen()) return printerNotReady();
    const bool written =
        writeReport(records, [&](std::string_view line) { return printer.write(line); });
    // A report cut short must not pass for a printed one.
    if (!printer.close() || !written) return printerNotReady();
    return true;
}
