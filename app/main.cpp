#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
    OpenedPlant opened;
    if (argc > 1)
        if (const int status = runCommandLine(argc, argv, opened); status != kOpenInteractive)
            return status;
    std::string problem;
    std::unique_ptr<NcursesTerminal> terminal = NcursesTerminal::open(problem);
    if (!terminal) {
        std::fprintf(stderr, "evaporator: %s\n", problem.c_str());
        return checkedStatus(1);
    }
    // Lines written into the terminal we draw on would scribble over the
    // dialogs: keep them until the terminal is restored.
    setMathErrorMode(isatty(STDERR_FILENO) ? MathErrorMode::deferred : MathErrorMode::immediate);
    std::string unsaved;  // why the typed texts did not go back into the file
    {
        std::optional<PlantSession> session;
        if (!opened.path.empty()) session.emplace(std::move(opened));
        clearFpFlags();
        TEvaporatorApp app(*terminal, session ? &*session : nullptr);
        // What was typed is kept at Alt-X and at a hang-up, SIGTERM or SIGINT.
        const bool keep = session && !session->readOnly();
        if (keep)
            terminal->takeUpEndingSignals([&] {
                if (std::string why; !session->save(app.stageDialogs, why))
                    std::fprintf(stderr, "%s\n", why.c_str());
            });
        app.run();
        if (keep) session->save(app.stageDialogs, unsaved);
    }
    terminal.reset();
    flushMathErrors();
    if (!unsaved.empty()) std::fprintf(stderr, "%s\n", unsaved.c_str());
    return checkedStatus(unsaved.empty() ? ExitStatus::ok : ExitStatus::notWritten);
}
