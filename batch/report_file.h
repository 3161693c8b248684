#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Writes the bytes of a report to path: "-" is standardOut; a device, a
// symbolic link or another file that is not a regular one is written in
// place; otherwise the bytes go to a temporary file beside path, which then
// replaces it, so that an earlier report is never left half-written. On
// failure returns false and sets reason to the system's reason.
bool writeReportFile(const std::string& path, std::string_view bytes, std::FILE* standardOut,
                     std::string& reason);
