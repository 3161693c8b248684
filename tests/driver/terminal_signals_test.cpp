#include "tui/driver/terminal_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr char kRestore[] = "<restored>";

// Where the child's standard output (the terminal for the handlers) goes:
// named by the parent, whose environment the re-executed child inherits.
std::string outputPath() {
    if (const char* named = std::getenv("EVAP_SIGNALS_TEST_OUTPUT")) return named;
    const std::string path = ::testing::TempDir() + "terminal_signals_" + std::to_string(getpid());
    setenv("EVAP_SIGNALS_TEST_OUTPUT", path.c_str(), 1);
    return path;
}

void installWithOutputToFile() {
    const int fd = open(outputPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDOUT_FILENO);
    close(fd);
    installTerminalSignals({kRestore, nullptr, -1});
}

std::string output() {
    std::ifstream in(outputPath());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::remove(outputPath().c_str());
    return text;
}

// Volatile, so the compiler cannot take the limit as known. At 512 bytes or more a level, 2^40
// levels exceed the stack.
volatile long depthLimit = 1L << 40;

// Recurses until the stack runs out.
int deep(long n) {
    volatile char frame[512];
    frame[0] = static_cast<char>(n);
    if (n == depthLimit) return frame[0];
    // The addition after the call leaves work to do on return, so the call is no tail call and
    // each level keeps its frame.
    return deep(n + 1) + frame[0];
}

bool died(int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }

TEST(TerminalSignalsDeathTest, EndingSignalsRestoreTheTerminalThenTakeTheirCourse) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                    SIGXFSZ, SIGVTALRM, SIGPROF, SIGRTMIN}) {
        SCOPED_TRACE(strsignal(sig));
        outputPath();
        EXPECT_EXIT(
            {
                signal(sig, SIG_DFL);  // death-test children start with SIGPROF ignored
                installWithOutputToFile();
                raise(sig);
            },
            ::testing::KilledBySignal(sig), "");
        EXPECT_EQ(output(), kRestore);
    }
}

// Deferred, a signal only wakes the loop and waits to be taken up; ended by
// the loop, or left noted when the handlers go, it then takes its course.
TEST(TerminalSignalsDeathTest, DeferredSignalsWakeTheLoopAndEndItWhenTakenUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int sig;
        bool atRemoval;  // left noted until the handlers are removed
    } cases[] = {{SIGHUP, false}, {SIGTERM, false}, {SIGINT, false}, {SIGTERM, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(strsignal(c.sig));
        outputPath();
        EXPECT_EXIT(
            {
                signal(c.sig, SIG_DFL);
                int wake[2];
                if (pipe(wake) != 0) _exit(1);
                const int fd = open(outputPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                dup2(fd, STDOUT_FILENO);
                installTerminalSignals({kRestore, nullptr, wake[1]});
                deferEndingSignals();
                raise(c.sig);
                raise(SIGTERM);  // the first one noted is the one taken up
                char byte = 0;
                if (endingSignal() != c.sig || read(wake[0], &byte, 1) != 1 || byte != kWakeEnding)
                    _exit(1);
                if (c.atRemoval) removeTerminalSignals();
                endBySignal(endingSignal());
            },
            ::testing::KilledBySignal(c.sig), "");
        EXPECT_EQ(output(), "") << "the handler restores nothing";
    }
}

TEST(TerminalSignalsDeathTest, StackOverflowStillRestoresTheTerminal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    outputPath();
    EXPECT_EXIT(
        {
            installWithOutputToFile();
            _exit(deep(0) & 0);
        },
        died, "");
    EXPECT_EQ(output(), kRestore);
}

TEST(TerminalSignalsDeathTest, SignalsIgnoredAtStartStayIgnored) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    outputPath();
    EXPECT_EXIT(
        {
            signal(SIGUSR2, SIG_IGN);
            installWithOutputToFile();
            raise(SIGUSR2);
            removeTerminalSignals();
            _exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(output(), "");
}

}  // namespace
