#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"

// The options of the command line, one row each: the parser, the refusal of
// a misplaced option and --help all read this table.
struct OptionRow {
    enum class Value { none, required, optional };  // optional: only as --name=VALUE

    std::string_view name;  // "--batch"
    Value value;
    // A mode option starts a front end of its own (one per run); any other
    // belongs to the mode of its row.
    bool isMode;
    Options::Mode mode;
    bool once;               // given twice is refused
    std::string_view needs;  // the option it needs besides its mode, or empty
    bool writesReport;       // refused with --sweep, which writes no report
    // Takes the option into options; on a bad value returns false with a
    // one-line reason (UTF-8). argument is the option as given.
    bool (*take)(Options& options, std::string_view value, std::string_view argument,
                 std::string& error);
    // The lines --help gives it (code page 866); null for an option the lines
    // of another one describe.
    const char* usage;
    std::string_view shortName = {};  // "-h", or empty
    bool steamToo = false;            // belongs to --steam as well as to --batch
};

// Every option, in the order --help shows them and the misplaced ones are
// refused.
std::span<const OptionRow> optionRows();

// The row of name (its long or short name), or null.
const OptionRow* findOption(std::string_view name);

// "MESSAGE 'ARGUMENT'" (UTF-8) with the argument echoed safely; returns false.
bool refuseOption(std::string& error, const char* cp866Message, std::string_view argument);
