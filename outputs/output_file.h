#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The files the command line writes: a report, a plot or a plant file.

// Writes the bytes of a report to path: "-" is standardOut, any other the
// file PrinterFile writes (report/printer_file.h), so that an earlier report
// is never left half-written. On failure returns false and sets reason to
// the system's reason.
bool writeReportFile(const std::string& path, std::string_view bytes, std::FILE* standardOut,
                     std::string& reason);
