#pragma once

#include <string>

// The descriptor a path names when it is one of the program's own streams:
// /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N,
// /proc/thread-self/fd/N or /proc/PID/fd/N of the program's own PID, by
// that name or through links (in the name's folders too) that lead to one.
// Any other path: -1.
int streamDescriptor(const std::string& path);

// Whether links in the folder of path may be replaced: the user may write
// the folder, and it is no system folder of devices (/dev, /proc, /sys and
// the file systems of devices and processes). Returns 0, or the errno of
// the refusal: EACCES, EPERM.
int linkReplaceable(const std::string& path);
