#pragma once

#include <string>

struct Options;

// Whether two of the files of a run, the plant file and the report, plot
// and plant file it writes, are one file (by device and inode, through
// links; a file not there yet by its folder and name). Standard output, the
// program's streams, devices and pipes are no such file. On finding two,
// returns true and sets error to one line naming both (UTF-8).
bool namesOneFileTwice(const Options& options, std::string& error);
