/*
 * Asks the user to make the printer ready, sends the report to it and answers true only if both
 * the writing and the closing succeeded.
 */
#include "report/print_report.h"

#include "report/printer_stream.h"
#include "report/report_writer.h"
#include "tui/driver/cp866.h"
#include "tui/message_box.h"

namespace {
bool printerNotReady() {
    messageBox("Принтер не готов.\nПроверьте и повторите операцию"_cp, mfWarning | mfOKButton);
    return false;
}
}  // namespace

bool printReport(const ChainRecords& records) {
    messageBox("Подготовьте принтер к работе и нажмите ввод"_cp, mfWarning | mfOKButton);
    PrinterStream printer;
    if (!printer.good()) return printerNotReady();
    const bool written = writeReport(printer, records);
    // Closes before fail() is asked, so that an error the closing leaves in the stream counts too.
    printer.close();
    // A report cut short must not pass for a printed one.
    if (!written || printer.fail()) return printerNotReady();
    return true;
}
