#include "cli/command_line.h"

#include <csignal>
#include <cstdio>
#include <string>

#include "cli/messages.h"
#include "cli/parse_options.h"
#include "cli/run_file.h"
#include "cli/solution_table.h"
#include "cli/steam_table.h"
#include "cli/usage.h"
#include "core/cp866.h"
#include "plant/plant_template.h"

#ifndef EVAP_VERSION
#define EVAP_VERSION "0"
#endif

namespace {

// Writes text to standard output at once; on failure says so on standard
// error and returns false.
bool writeOut(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) != EOF && std::fflush(stdout) == 0) return true;
    printStandardOutputFailure(stderr);
    return false;
}

int run(int argc, const char* const* argv, OpenedPlant& opened) {
    Options options;
    std::string error;
    if (!parseOptions(argc - 1, argv + 1, options, error)) {
        // One line: the reason, then where the usage is.
        printMessage(stderr, error + "; " + cp866::toUtf8("см. evaporator --help"_cp));
        return ExitStatus::badInput;
    }
    switch (options.mode) {
        case Options::Mode::help:
            return writeOut(usageText()) ? ExitStatus::ok : ExitStatus::notWritten;
        case Options::Mode::version:
            return writeOut("evaporator " EVAP_VERSION "\n") ? ExitStatus::ok
                                                             : ExitStatus::notWritten;
        case Options::Mode::writeTemplate:
            return writeOut(plantTemplate(options.autoValues)) ? ExitStatus::ok
                                                               : ExitStatus::notWritten;
        case Options::Mode::steam: {
            std::string table;
            const SaturationFormat format =
                options.results == Options::Results::csv    ? SaturationFormat::csv
                : options.results == Options::Results::json ? SaturationFormat::json
                                                            : SaturationFormat::aligned;
            if (!steamTable(options.steamPoints, format, table, error)) {
                printMessage(stderr, error);
                return ExitStatus::badInput;
            }
            return writeOut(table) ? ExitStatus::ok : ExitStatus::notWritten;
        }
        case Options::Mode::interactive:
            if (openPlant(options, opened, error)) return kOpenInteractive;
            std::fprintf(stderr, "%s\n", error.c_str());
            return ExitStatus::badInput;
        case Options::Mode::solution: {
            std::string table;
            if (!solutionTable(options.solute, options.solutionPoints, table, error)) {
                std::fprintf(stderr, "evaporator: %s\n", error.c_str());
                return ExitStatus::badInput;
            }
            return writeOut(table) ? ExitStatus::ok : ExitStatus::notWritten;
        }
        case Options::Mode::batch:
            break;
    }
    return runBatch(options, stdout, stderr);
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, OpenedPlant& opened) {
    // A write to a closed pipe fails like any other; the interactive program
    // keeps the signal as it found it.
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    const int status = run(argc, argv, opened);
    if (status == kOpenInteractive) {
        std::signal(SIGPIPE, before);
        return status;
    }
    // A message that did not go out is an output not written.
    return std::fflush(stderr) == 0 && !std::ferror(stderr) ? status : ExitStatus::notWritten;
}
