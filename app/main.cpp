#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/evaporator_app.h"
#include "batch/command_line.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "tui/driver/ncurses_terminal.h"

int main(int argc, char** argv) {
    maskAllFpExceptions();
    if (argc > 1) return runCommandLine(argc, argv);
    std::string problem;
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::open(problem);
    if (!terminal) {
        std::fprintf(stderr, "evaporator: %s\n", problem.c_str());
        return 1;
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
    return 0;
}
