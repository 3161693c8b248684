#include "tui/driver/process_group.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The parent of pid as /proc/pid/stat gives it ("pid (name) state ppid
// ..."; the name may hold anything), or -1.
pid_t parentOf(pid_t pid) {
    char path[32] = "/proc/";
    char digits[16];
    int n = 0;
    for (auto p = static_cast<unsigned long>(pid); n == 0 || p > 0; p /= 10)
        digits[n++] = static_cast<char>('0' + p % 10);
    int at = 6;
    while (n > 0) path[at++] = digits[--n];
    for (const char* tail = "/stat"; *tail;) path[at++] = *tail++;
    path[at] = '\0';

    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char stat[512];
    const ssize_t got = read(fd, stat, sizeof stat);
    close(fd);
    if (got <= 0) return -1;
    ssize_t i = got - 1;
    while (i >= 0 && stat[i] != ')') --i;
    // ") S " before the parent's number.
    i += 4;
    if (i <= 3 || i >= got) return -1;
    pid_t parent = 0;
    for (; i < got && stat[i] >= '0' && stat[i] <= '9'; ++i) parent = parent * 10 + (stat[i] - '0');
    return parent;
}

}  // namespace

bool processGroupOrphaned() {
    const pid_t group = getpgrp();
    const pid_t session = getsid(0);
    pid_t parent = getppid();
    // A chain of ancestors in the group ends at the session leader at most.
    for (int depth = 0; depth < 64; ++depth) {
        if (parent <= 0)
            return parent == 0;  // a parent outside the pid namespace: no shell of ours
        const pid_t parentGroup = getpgid(parent);
        if (parentGroup < 0) return false;
        if (parentGroup != group) return getsid(parent) != session;
        parent = parentOf(parent);
    }
    return false;
}
