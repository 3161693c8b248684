#pragma once

#include <string>

#include "cli/options.h"

// Parses the arguments after the program name by the option table
// (cli/option_table.h). On failure returns false and sets error to a
// one-line reason (UTF-8).
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);
