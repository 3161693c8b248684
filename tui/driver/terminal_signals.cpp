#include "tui/driver/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "core/write_all.h"
#include "tui/driver/process_group.h"

namespace {

// Shared with the handlers, which read them only.
char gRestore[256];
std::size_t gRestoreLength = 0;
termios gShell;
termios gProgram;
bool gHaveShell = false;
bool gHaveProgram = false;
int gWakeFd = -1;
volatile std::sig_atomic_t gEnding = 0;

struct sigaction gOldActions[NSIG];
bool gInstalled[NSIG];
stack_t gOldStack;
alignas(16) char gAltStack[64 * 1024];

void restoreTerminal() {
    writeAll(STDOUT_FILENO, {gRestore, gRestoreLength});
    if (gHaveShell) tcsetattr(STDIN_FILENO, TCSANOW, &gShell);
}

void wake(char byte) {
    if (gWakeFd < 0) return;
    [[maybe_unused]] const ssize_t n = write(gWakeFd, &byte, 1);
}

void unblock(int sig) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

extern "C" void onEndingSignal(int sig) {
    restoreTerminal();
    sigaction(sig, &gOldActions[sig], nullptr);
    // Pending until this handler returns; a fault repeats at once.
    raise(sig);
}

extern "C" void onDeferredEnd(int sig) {
    const int savedErrno = errno;
    if (gEnding == 0) gEnding = sig;
    wake(kWakeEnding);
    errno = savedErrno;
}

extern "C" void onStop(int sig) {
    const int savedErrno = errno;
    // Nothing would continue the program, and the kernel discards the stop:
    // the terminal stays as it is.
    if (processGroupOrphaned()) {
        errno = savedErrno;
        return;
    }
    restoreTerminal();
    struct sigaction ours {};
    sigaction(sig, &gOldActions[sig], &ours);
    unblock(sig);
    raise(sig);  // stopped here until SIGCONT
    // The shell may have changed the modes while we were stopped: they are
    // the ones to give back from now on.
    termios shell{};
    if (tcgetattr(STDIN_FILENO, &shell) == 0) {
        gShell = shell;
        gHaveShell = true;
    }
    if (gHaveProgram) tcsetattr(STDIN_FILENO, TCSANOW, &gProgram);
    sigaction(sig, &ours, nullptr);
    errno = savedErrno;
}

extern "C" void onContinue(int) {
    const int savedErrno = errno;
    wake(kWakeContinue);
    errno = savedErrno;
}

extern "C" void onResize(int) {
    const int savedErrno = errno;
    wake(kWakeResize);
    errno = savedErrno;
}

// Signals whose default action is not to end the process, and those that
// cannot be caught.
bool endsProcess(int sig) {
    switch (sig) {
        case SIGKILL:
        case SIGSTOP:
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
        case SIGCONT:
        case SIGCHLD:
        case SIGURG:
        case SIGWINCH:
            return false;
        default:
            return true;
    }
}

// One call per signal. All are blocked meanwhile: one found ignored gets its
// disposition back before it could reach the handler, and setting it back
// discards it if it came.
void install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = handler;
    sa.sa_flags = SA_ONSTACK | flags;
    if (sigaction(sig, &sa, &gOldActions[sig]) != 0) return;
    if (gOldActions[sig].sa_handler == SIG_IGN)
        sigaction(sig, &gOldActions[sig], nullptr);
    else
        gInstalled[sig] = true;
}

}  // namespace

void installTerminalSignals(const TerminalModes& modes) {
    gRestoreLength = std::min(modes.restore.size(), sizeof gRestore);
    std::memcpy(gRestore, modes.restore.data(), gRestoreLength);
    gHaveShell = modes.shell != nullptr;
    if (gHaveShell) gShell = *modes.shell;
    gHaveProgram = false;
    gWakeFd = modes.wakeFd;

    stack_t stack{};
    stack.ss_sp = gAltStack;
    stack.ss_size = sizeof gAltStack;
    sigaltstack(&stack, &gOldStack);

    sigset_t all, before;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before);
    for (int sig = 1; sig < NSIG; ++sig)
        if (endsProcess(sig)) install(sig, onEndingSignal, 0);
    install(SIGTSTP, onStop, SA_RESTART);
    install(SIGCONT, onContinue, SA_RESTART);
    install(SIGWINCH, onResize, SA_RESTART);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

const termios* shellModes() { return gHaveShell ? &gShell : nullptr; }

void setProgramModes(const termios& program) {
    gProgram = program;
    gHaveProgram = true;
}

void removeTerminalSignals() {
    for (int sig = 1; sig < NSIG; ++sig)
        if (gInstalled[sig]) {
            sigaction(sig, &gOldActions[sig], nullptr);
            gInstalled[sig] = false;
        }
    sigaltstack(&gOldStack, nullptr);
    gWakeFd = -1;
    if (const int sig = gEnding; sig != 0) {
        gEnding = 0;
        unblock(sig);
        raise(sig);
    }
}

void deferEndingSignals() {
    for (const int sig : {SIGHUP, SIGTERM, SIGINT}) {
        if (!gInstalled[sig]) continue;
        struct sigaction sa {};
        sigemptyset(&sa.sa_mask);
        sa.sa_handler = onDeferredEnd;
        sa.sa_flags = SA_ONSTACK;
        sigaction(sig, &sa, nullptr);
    }
}

int endingSignal() { return gEnding; }

void endBySignal(int sig) {
    if (gInstalled[sig]) sigaction(sig, &gOldActions[sig], nullptr);
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    if (now.sa_handler == SIG_IGN) signal(sig, SIG_DFL);
    unblock(sig);
    raise(sig);
    _exit(128 + sig);
}

void terminalGone() {
    restoreTerminal();
    endBySignal(SIGHUP);
}
