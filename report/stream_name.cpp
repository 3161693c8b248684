#include "report/stream_name.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// The links a name may pass through, as the system allows.
constexpr int kMostLinks = 40;

// Reads a whole number of digits off the front of s.
bool takeNumber(std::string_view& s, int& n) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec != std::errc() || r.ptr == s.data() || n < 0) return false;
    s.remove_prefix(static_cast<std::size_t>(r.ptr - s.data()));
    return true;
}

bool takePrefix(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// "fd/N" ends a name of descriptor N.
int descriptorIn(std::string_view s) {
    int n = -1;
    return takePrefix(s, "fd/") && takeNumber(s, n) && s.empty() ? n : -1;
}

// The descriptor an absolute name without links, "." or ".." names, or -1.
int namedStream(std::string_view name) {
    constexpr std::array<std::string_view, 3> kStandard = {"/dev/stdin", "/dev/stdout",
                                                           "/dev/stderr"};
    for (std::size_t i = 0; i < kStandard.size(); ++i)
        if (name == kStandard[i]) return static_cast<int>(i);
    if (takePrefix(name, "/dev/")) return descriptorIn(name);
    if (!takePrefix(name, "/proc/")) return -1;
    if (takePrefix(name, "self/") || takePrefix(name, "thread-self/")) return descriptorIn(name);
    int pid = 0, task = 0;
    if (!takeNumber(name, pid) || pid != ::getpid() || !takePrefix(name, "/")) return -1;
    if (takePrefix(name, "task/") && !(takeNumber(name, task) && takePrefix(name, "/"))) return -1;
    return descriptorIn(name);
}

std::string currentFolder() {
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string();
}

// The folder part of a path: "." for a bare name.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool withinSystemFolder(std::string_view real) {
    for (const std::string_view top : {"/dev", "/proc", "/sys"})
        if (real.starts_with(top) && (real.size() == top.size() || real[top.size()] == '/'))
            return true;
    return false;
}

}  // namespace

// The name is resolved a part at a time, as the system does, with each
// link read and followed, until the whole of it is one of the names of a
// stream (whose own link leads to the stream's file, and is not followed).
int streamDescriptor(const std::string& path) {
    if (path.empty()) return -1;
    std::string resolved = path.front() == '/' ? std::string() : currentFolder();
    if (resolved == "/") resolved.clear();
    std::string rest = path;
    int links = 0;
    while (true) {
        const auto start = rest.find_first_not_of('/');
        if (start == std::string::npos) return -1;
        const auto end = rest.find('/', start);
        const std::string part = rest.substr(start, end - start);
        rest = end == std::string::npos ? std::string() : rest.substr(end);
        if (part == ".") continue;
        if (part == "..") {
            resolved.erase(std::min(resolved.size(), resolved.find_last_of('/')));
            continue;
        }
        const std::string name = resolved + "/" + part;
        const bool last = rest.find_first_not_of('/') == std::string::npos;
        if (last)
            if (const int fd = namedStream(name); fd >= 0) return fd;
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0) return -1;
        if (S_ISLNK(st.st_mode)) {
            std::string target(PATH_MAX, '\0');
            const ssize_t n = ::readlink(name.c_str(), target.data(), target.size());
            if (n <= 0 || ++links > kMostLinks) return -1;
            target.resize(static_cast<std::size_t>(n));
            if (target.front() == '/') resolved.clear();
            rest = target + rest;
            continue;
        }
        if (last) return -1;
        resolved = name;
    }
}

int linkReplaceable(const std::string& path) {
    const std::string folder = folderOf(path);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return errno;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr),
                                                           &std::free);
    struct statfs fs {};
    if (!real || ::statfs(folder.c_str(), &fs) != 0) return errno;
    if (withinSystemFolder(real.get())) return EPERM;
    for (const long type : {PROC_SUPER_MAGIC, SYSFS_MAGIC, DEVPTS_SUPER_MAGIC})
        if (fs.f_type == type) return EPERM;
    return 0;
}
