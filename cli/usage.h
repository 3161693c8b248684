#pragma once

#include <string>

// The usage text of --help (UTF-8, ending in a line feed): every option's
// lines from the option table, then the exit statuses, the report's file,
// the environment and examples.
std::string usageText();
