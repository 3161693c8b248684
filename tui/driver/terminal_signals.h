#pragma once

#include <termios.h>

#include <string_view>

// Bytes the handlers write to the wake-up descriptor.
enum : char { kWakeResize = 'r', kWakeContinue = 'c', kWakeEnding = 'e' };

// What the signal handlers need to give the terminal back.
struct TerminalModes {
    std::string_view restore;  // undoes the screen set-up: mouse, attributes, screen, cursor
    const termios* shell;      // the tty modes found at start, or null
    int wakeFd;                // the write end of the input loop's wake-up pipe
};

// Installs the handlers. Every signal whose default action ends the process
// restores the terminal, then takes the action it had before. SIGTSTP
// restores the terminal and stops; on continuing it puts the program's tty
// modes back. Where the process group is orphaned (a stop the kernel would
// discard), SIGTSTP changes nothing. SIGCONT and SIGWINCH wake the input
// loop. The handlers run on an alternate stack, so a stack overflow still
// restores the terminal.
// Signals ignored at start stay ignored. Install before the terminal is
// set up; the texts are copied.
void installTerminalSignals(const TerminalModes& modes);
// The tty modes the program runs in, once it has set them.
void setProgramModes(const termios& program);
// The tty modes to give back: those found at start, or those the shell left
// while the program was stopped. Null when there are none.
const termios* shellModes();
void removeTerminalSignals();

// From now on SIGHUP, SIGTERM and SIGINT (those not ignored at start) are
// only noted by their handler, which wakes the input loop: the loop takes
// them up (endingSignal) and ends the program with endBySignal. One noted
// and not yet taken up when the handlers are removed is raised then, once
// the terminal is given back.
void deferEndingSignals();
// The first deferred signal noted, or 0.
int endingSignal();
// Ends the process as sig does, with the action it had before the handlers
// (the default one where it was ignored).
[[noreturn]] void endBySignal(int sig);

// The terminal hung up: restores what can be restored and ends the process
// as SIGHUP does, even where SIGHUP is ignored.
[[noreturn]] void terminalGone();
