#include "batch/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
bool failed(std::string& reason) {
    reason = std::strerror(errno);
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeInPlace(const std::string& path, std::string_view bytes, std::string& reason) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return failed(reason);
    const bool written = writeAll(fd, bytes);
    const int savedErrno = errno;
    if (::close(fd) != 0 || !written) {
        if (!written) errno = savedErrno;
        return failed(reason);
    }
    return true;
}

bool replaceWith(const std::string& path, std::string_view bytes, std::string& reason) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(reason);
    // The permissions a newly created file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, bytes);
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (ok) return true;
    ::unlink(temp.c_str());
    errno = savedErrno;
    return failed(reason);
}
}  // namespace

bool writeReportFile(const std::string& path, std::string_view bytes, std::FILE* standardOut,
                     std::string& reason) {
    if (path == "-") {
        if (std::fwrite(bytes.data(), 1, bytes.size(), standardOut) != bytes.size() ||
            std::fflush(standardOut) != 0)
            return failed(reason);
        return true;
    }
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return failed(reason);
        }
        if (!S_ISREG(st.st_mode)) return writeInPlace(path, bytes, reason);
    }
    return replaceWith(path, bytes, reason);
}
