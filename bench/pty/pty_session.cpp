#include "bench/pty/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

PtySession::PtySession(const std::string& program, const std::string& workDir, int width,
                       int height, const std::string& lang)
    : screen_(width, height) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(width);
    ws.ws_row = static_cast<unsigned short>(height);
    const std::string term = "TERM=xterm-256color";
    const std::string langVar = "LANG=" + lang;
    startNs_ = nowNs();
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
        if (chdir(workDir.c_str()) != 0) _exit(126);
        char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
        char* const envp[] = {const_cast<char*>(term.c_str()), const_cast<char*>(langVar.c_str()),
                              nullptr};
        execve(program.c_str(), argv, envp);
        _exit(127);
    }
    if (pid_ < 0) return;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
}

PtySession::~PtySession() {
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (pidFd_ >= 0) close(pidFd_);
    if (master_ >= 0) close(master_);
}

std::int64_t PtySession::nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::int64_t PtySession::elapsedNs() const { return nowNs() - startNs_; }

void PtySession::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PtySession::readAvailable() {
    char buf[65536];
    for (;;) {
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) return;
        bytes_ += static_cast<std::uint64_t>(n);
        screen_.feed({buf, static_cast<std::size_t>(n)});
        const std::string replies = screen_.takeReplies();
        if (!replies.empty()) send(replies);
    }
}

bool PtySession::pump(int timeoutMs) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {pidFd_, POLLIN, 0}};
    const nfds_t count = exited_ || pidFd_ < 0 ? 1 : 2;
    const int ready = poll(fds, count, timeoutMs);
    if (ready <= 0) return ready < 0 && errno == EINTR;
    if (fds[0].revents & POLLIN) readAvailable();
    if (count == 2 && (fds[1].revents & POLLIN)) {
        readAvailable();
        rusage usage{};
        if (wait4(pid_, &status_, 0, &usage) == pid_) {
            exited_ = true;
            maxRssKiB_ = usage.ru_maxrss;
        }
    }
    // A closed terminal with nothing left to read: only the exit can follow.
    if ((fds[0].revents & (POLLHUP | POLLERR)) && !(fds[0].revents & POLLIN) && !exited_) {
        rusage usage{};
        if (wait4(pid_, &status_, 0, &usage) == pid_) {
            exited_ = true;
            maxRssKiB_ = usage.ru_maxrss;
        }
    }
    return true;
}

bool PtySession::waitFor(const std::function<bool(const VtScreen&)>& done, int timeoutMs) {
    const std::int64_t deadline = nowNs() + std::int64_t{timeoutMs} * 1000000;
    while (!done(screen_)) {
        const std::int64_t left = (deadline - nowNs()) / 1000000;
        if (left <= 0 || exited_) return false;
        pump(static_cast<int>(left));
    }
    return true;
}

void PtySession::drain(int quietMs) {
    std::uint64_t before;
    do {
        before = bytes_;
        pump(quietMs);
    } while (bytes_ != before && !exited_);
}

void PtySession::resize(int width, int height) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(width);
    ws.ws_row = static_cast<unsigned short>(height);
    screen_.resize(width, height);
    ioctl(master_, TIOCSWINSZ, &ws);
}

bool PtySession::waitExit(int timeoutMs) {
    const std::int64_t deadline = nowNs() + std::int64_t{timeoutMs} * 1000000;
    while (!exited_) {
        const std::int64_t left = (deadline - nowNs()) / 1000000;
        if (left <= 0) return false;
        pump(static_cast<int>(left));
    }
    return true;
}
