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
    // The umask can be read here only by setting it, so it is 0 for a moment. With a umask of 022
    // the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file's name beside path: its last name and ".XXXXXX", the
// name cut (at a character) where the whole would pass the folder's limit.
std::string temporaryPattern(const std::string& path) {
    constexpr std::string_view kSuffix = ".XXXXXX";
    const auto slash = path.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::string folder = start == 0 ? "." : path.substr(0, start);
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    std::size_t keep = path.size() - start;
    if (limit > static_cast<long>(kSuffix.size()) &&
        keep + kSuffix.size() > static_cast<std::size_t>(limit)) {
        keep = static_cast<std::size_t>(limit) - kSuffix.size();
        // Not inside a UTF-8 sequence.
        while (keep > 0 && (static_cast<unsigned char>(path[start + keep]) & 0xC0) == 0x80) --keep;
    }
    return path.substr(0, start + keep) + std::string(kSuffix);
}

constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

}  // namespace

PrinterFile::PrinterFile(const std::string& path) : path_(path) {
    const sigset_t held = heldSignals();
    // Taken before the signals are blocked, so that release can tell a SIGPIPE that was already
    // waiting from one raised by a write.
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
            // Kept for a rename that fails; the new file keeps the owner
            // where it may.
            inPlace_ = fd;
            if (::fchown(fd_, st.st_uid, st.st_gid) != 0)
                static_cast<void>(::fchown(fd_, static_cast<uid_t>(-1), st.st_gid));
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
    std::string name = temporaryPattern(path_);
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
    for (int* fd : {&fd_, &inPlace_})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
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
        if (::rename(temporary_.c_str(), path_.c_str()) == 0) {
            temporary_.clear();
        } else if (const int why = errno;
                   inPlace_ < 0 || (why != EPERM && why != EBUSY && why != EXDEV)) {
            fail(why);
        } else if (const int error = copyInPlace()) {
            // The name is not the program's to take (a sticky folder, a
            // mount point, another file system): the file is written in place.
            fail(error);
        }
    }
    discard();
    release();
    return error_ == 0;
}

int PrinterFile::copyInPlace() {
    const int from = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return errno;
    int error = ::ftruncate(inPlace_, 0) != 0 ? errno : 0;
    char buffer[16384];
    while (error == 0) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            break;
        }
        error = writeAll(inPlace_, std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    ::close(from);
    return error;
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
                // A zero timeout makes sigtimedwait return -1 at once when no such signal is left,
                // which ends the loop.
                const timespec now{};
                while (sigtimedwait(&one, nullptr, &now) == sig) {
                }
            }
    // Must come last: unblocking a SIGPIPE that is still pending would deliver it, and its default
    // action ends the program.
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

int writePrinterFile(const std::string& path, std::string_view bytes) {
    PrinterFile file(path);
    file.write(bytes);
    file.close();
    return file.error();
}
