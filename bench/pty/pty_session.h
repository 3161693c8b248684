#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "bench/pty/vt_screen.h"

// One run of a program under a pseudo-terminal of a given size, with a model
// of the screen it draws. The program sees only TERM and LANG in its
// environment and runs in workDir.
class PtySession {
public:
    PtySession(const std::string& program, const std::string& workDir, int width, int height,
               const std::string& lang);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return pid_ > 0; }
    // Nanoseconds since the program was started.
    std::int64_t elapsedNs() const;
    static std::int64_t nowNs();

    void send(std::string_view bytes);
    // Reads and answers queries until done() holds (true) or timeoutMs passes
    // (false). Returns at once if it holds already.
    bool waitFor(const std::function<bool(const VtScreen&)>& done, int timeoutMs = 5000);
    // Reads until nothing comes for quietMs.
    void drain(int quietMs);
    // Resizes the terminal, which sends the program SIGWINCH; the model
    // starts blank, so a frame seen after it was drawn in full after it.
    void resize(int width, int height);
    // Waits for the program to exit; false on timeout.
    bool waitExit(int timeoutMs = 5000);

    const VtScreen& screen() const { return screen_; }
    std::uint64_t bytesRead() const { return bytes_; }
    long maxRssKiB() const { return maxRssKiB_; }
    int exitStatus() const { return status_; }

private:
    // One poll of the terminal and the process; false on timeout.
    bool pump(int timeoutMs);
    void readAvailable();

    int master_ = -1;
    int pidFd_ = -1;
    pid_t pid_ = -1;
    std::int64_t startNs_ = 0;
    VtScreen screen_;
    std::uint64_t bytes_ = 0;
    bool exited_ = false;
    int status_ = -1;
    long maxRssKiB_ = 0;
};
