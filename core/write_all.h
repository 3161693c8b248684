#pragma once

#include <string_view>

// Writes all of bytes to fd with write(2) alone, again after an interrupted
// or partial write. Returns 0 once everything went, otherwise the errno of
// the write that failed (EIO for one that wrote nothing). Async-signal-safe;
// it leaves errno as the last write set it.
int writeAll(int fd, std::string_view bytes);
