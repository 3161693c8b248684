/*
 * Asks once, writes once and warns on any nonzero result of writePrinterFile; there is no retry
 * here, so the user has to start the printing again.
 */
#include "dialogs/print_report.h"

#include "core/cp866.h"
#include "report/printer_file.h"
#include "report/report_writer.h"
#include "tui/message_box.h"

bool printReport(const ChainRecords& records) {
    messageBox("Подготовьте принтер к работе и нажмите ввод"_cp, mfWarning | mfOKButton);
    if (writePrinterFile("PRN", reportText(records)) == 0) return true;
    messageBox("Принтер не готов.\nПроверьте и повторите операцию"_cp, mfWarning | mfOKButton);
    return false;
}
