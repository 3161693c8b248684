#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/evaporator_app.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "tui/driver/ncurses_terminal.h"

namespace {
// The status, or that of an output not written when standard error failed.
int checkedStatus(int status) {
    return std::fflush(stderr) == 0 && !std::ferror(stderr) ? status : ExitStatus::notWritten;
}
}  // namespace

int main(int argc, char** argv) {
    maskAllFpExceptions();
    if (argc > 1) return runCommandLine(argc, argv);
    std::string problem;
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::open(problem);
    if (!terminal) {
        std::fprintf(stderr, "evaporator: %s\n", problem.c_str());
        return checkedStatus(1);
    }
    // Lines written into the terminal we draw on would scribble over the
    // dialogs: keep them until the terminal is restored.
    setMathErrorMode(isatty(STDERR_FILENO) ? MathErrorMode::deferred : MathErrorMode::immediate);
    {
        clearFpFlags();
        TEvaporatorApp app(*terminal);
        app.run();
    }
    terminal.reset();
    flushMathErrors();
    return checkedStatus(0);
}
