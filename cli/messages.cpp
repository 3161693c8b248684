#include "cli/messages.h"

#include <cerrno>
#include <cstring>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "outputs/output_file.h"

std::string programMessage(std::string_view text) {
    std::string message = "evaporator: ";
    message += text;
    return message;
}

void printMessage(std::FILE* err, std::string_view text) {
    std::string message = programMessage(text);
    if (!message.ends_with('\n')) message += '\n';
    std::fwrite(message.data(), 1, message.size(), err);
}

void printStandardOutputFailure(std::FILE* err) {
    const int why = errno != 0 ? errno : EIO;
    printMessage(err, std::string("standard output: ") + std::strerror(why));
}

bool writeOutputFile(const std::string& path, std::string_view bytes, const char* what,
                     std::FILE* out, std::FILE* err) {
    std::string reason;
    if (writeReportFile(path, bytes, out, reason)) return true;
    printMessage(err, cp866::toUtf8(what) + echoedText(path) + ": " + reason);
    return false;
}
