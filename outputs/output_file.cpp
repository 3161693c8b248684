#include "outputs/output_file.h"

#include <cerrno>
#include <cstring>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "report/printer_file.h"

bool writeReportFile(const std::string& path, std::string_view bytes, std::FILE* standardOut,
                     std::string& reason) {
    int error = 0;
    if (path == "-") {
        if (std::fwrite(bytes.data(), 1, bytes.size(), standardOut) != bytes.size() ||
            std::fflush(standardOut) != 0)
            error = errno != 0 ? errno : EIO;
    } else {
        error = writePrinterFile(path, bytes);
    }
    if (error != 0) reason = std::strerror(error);
    return error == 0;
}

bool writePlotFile(const std::string& path, const std::string& svg, std::FILE* err) {
    std::string reason;
    if (writeReportFile(path, svg, nullptr, reason)) return true;
    std::fprintf(err, "%s%s: %s\n", cp866::toUtf8("График не записан в "_cp).c_str(),
                 echoedText(path).c_str(), reason.c_str());
    return false;
}
