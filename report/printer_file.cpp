#include "report/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/write_all.h"
#include "report/stream_name.h"

namespace {

// Every signal but those a fault raises, which must reach their handlers.
sigset_t heldSignals() {
    sigset_t set;
    sigfillset(&set);
    for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT})
        sigdelset(&set, sig);
    return set;
}

bool isDevice(const struct stat& st) { return S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode); }

// The permission bits of a newly created file.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

PrinterFile::PrinterFile(const std::string& path) : path_(path) {
    const sigset_t held = heldSignals();
    sigpending(&pendingBefore_);
    held_ = sigprocmask(SIG_BLOCK, &held, &before_) == 0;
    open();
    if (fd_ < 0) release();
}

PrinterFile::~PrinterFile() {
    discard();
    release();
}

void PrinterFile::open() {
    if (const int stream = streamDescriptor(path_); stream >= 0) return openStream(stream);
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0) {
        if (errno != ENOENT) return fail(errno);
        if (!openTemporary(newFileMode())) fail(errno);
        return;
    }
    if (S_ISLNK(st.st_mode)) {
        // A link to a printer device is followed; any other is replaced
        // where links may be.
        struct stat target {};
        if (::stat(path_.c_str(), &target) != 0 || !isDevice(target)) {
            if (const int why = linkReplaceable(path_)) return fail(why);
            if (!openTemporary(newFileMode())) fail(errno);
            return;
        }
    } else if (S_ISDIR(st.st_mode)) {
        return fail(EISDIR);
    } else if (S_ISREG(st.st_mode)) {
        // Opening it for writing, truncating nothing, is the test that the
        // user may write it.
        const int fd = ::open(path_.c_str(), kOpenFlags | O_NOFOLLOW);
        if (fd < 0) return fail(errno);
        if (openTemporary(st.st_mode & 0777)) {
            ::close(fd);
        } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
            fd_ = fd;
            if (::ftruncate(fd_, 0) != 0) fail(errno);
        } else {
            fail(errno);
            ::close(fd);
        }
        return;
    } else if (!isDevice(st)) {
        return fail(EINVAL);
    }
    openDevice();
}

void PrinterFile::openStream(int stream) {
    struct stat st {};
    if (::fstat(stream, &st) != 0) return fail(errno);
    if (isDevice(st)) return openDevice();
    fd_ = ::fcntl(stream, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) fail(errno);
}

void PrinterFile::openDevice() {
    struct stat st {};
    fd_ = ::open(path_.c_str(), kOpenFlags);
    if (fd_ < 0) return fail(errno);
    // It may have changed since it was looked at.
    if (::fstat(fd_, &st) != 0 || !isDevice(st)) fail(EAGAIN);
}

bool PrinterFile::openTemporary(mode_t mode) {
    std::string name = path_ + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    temporary_ = name;
    fd_ = fd;
    if (::fchmod(fd_, mode) != 0) fail(errno);
    return true;
}

void PrinterFile::fail(int error) {
    if (error_ == 0) error_ = error;
    discard();
}

void PrinterFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool PrinterFile::write(std::string_view bytes) {
    if (fd_ < 0) return false;
    if (const int error = writeAll(fd_, bytes)) fail(error);
    return fd_ >= 0;
}

bool PrinterFile::close() {
    if (fd_ < 0) {
        release();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        fail(errno);
    } else if (!temporary_.empty()) {
        if (::rename(temporary_.c_str(), path_.c_str()) != 0) fail(errno);
        temporary_.clear();
    }
    release();
    return error_ == 0;
}

// The signals that waited are taken now, but for a SIGPIPE or SIGXFSZ that
// a write raised.
void PrinterFile::release() {
    if (!held_) return;
    held_ = false;
    sigset_t pending;
    if (sigpending(&pending) == 0)
        for (const int sig : {SIGPIPE, SIGXFSZ})
            if (sigismember(&pending, sig) && !sigismember(&pendingBefore_, sig)) {
                sigset_t one;
                sigemptyset(&one);
                sigaddset(&one, sig);
                const timespec now{};
                while (sigtimedwait(&one, nullptr, &now) == sig) {
                }
            }
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

int writePrinterFile(const std::string& path, std::string_view bytes) {
    PrinterFile file(path);
    file.write(bytes);
    file.close();
    return file.error();
}
