#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The command line's messages on standard error (UTF-8). Each begins with
// the program's name, "evaporator: ", unless it begins with its place in the
// plant file ("plant.toml:12: "), as the reader's and the checks' do.

// "evaporator: " and the text.
std::string programMessage(std::string_view text);

// Writes the program's message, ending it in a line feed unless it ends in
// one.
void printMessage(std::FILE* err, std::string_view text);

// "evaporator: standard output: " and the system's reason (errno, or EIO).
void printStandardOutputFailure(std::FILE* err);

// Writes the bytes to path ("-" is out; outputs/output_file.h). On failure
// says so, "evaporator: WHAT PATH: reason" (what in code page 866, with its
// own blank), and returns false.
bool writeOutputFile(const std::string& path, std::string_view bytes, const char* what,
                     std::FILE* out, std::FILE* err);
