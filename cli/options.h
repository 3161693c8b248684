#pragma once

#include <string>
#include <vector>

#include "design/design_run.h"

// What the command line asks for. No arguments at all is the interactive
// program, which main starts itself; so is a plant file (interactive).
struct Options {
    enum class Mode { help, version, writeTemplate, batch, steam, interactive, solution };
    Mode mode = Mode::help;
    bool autoValues = false;  // --template=auto
    std::string inputFile;    // --batch, or the file the interactive program opens
    bool readOnly = false;    // --read-only
    std::string reportFile;   // --report; "-" is standard output
    bool utf8Report = false;  // --utf8
    enum class Results { text, json, csv };
    Results results = Results::text;          // --results text|json|csv
    std::vector<std::string> sweeps;          // --sweep, each KEY=... as given, in order
    int jobs = 0;                             // --jobs; 0: one per core
    std::string plotFile;                     // --plot; empty: none
    std::string steamPoints;                  // --steam: t=..., p=... or a range
    std::string solute;                       // --solution: a solute's key or "list"
    std::vector<std::string> solutionPoints;  // the arguments after it: c=..., t=...
    // --iterate, --tolerance (given in percent), --max-passes
    DesignOptions design;
    std::string plantFile;  // --write-plant; "-" is standard output, empty: not written
};

// The most --jobs may ask for.
inline constexpr int kMaxJobs = 1024;
