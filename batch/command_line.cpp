#include "batch/command_line.h"

#include <cstdio>
#include <string>

#include "batch/options.h"
#include "batch/plant_template.h"
#include "batch/run_batch.h"
#include "batch/steam_table.h"

#ifndef EVAP_VERSION
#define EVAP_VERSION "0"
#endif

int runCommandLine(int argc, const char* const* argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc - 1, argv + 1, options, error)) {
        std::fprintf(stderr, "evaporator: %s\n%s", error.c_str(), usageText().c_str());
        return kBatchBadInput;
    }
    switch (options.mode) {
        case Options::Mode::help:
            std::fputs(usageText().c_str(), stdout);
            return kBatchOk;
        case Options::Mode::version:
            std::puts("evaporator " EVAP_VERSION);
            return kBatchOk;
        case Options::Mode::writeTemplate:
            std::fputs(plantTemplate(options.autoValues).c_str(), stdout);
            return kBatchOk;
        case Options::Mode::steam: {
            std::string table;
            if (!steamTable(options.steamPoints, table, error)) {
                std::fprintf(stderr, "evaporator: %s\n", error.c_str());
                return kBatchBadInput;
            }
            std::fputs(table.c_str(), stdout);
            return kBatchOk;
        }
        case Options::Mode::batch:
            break;
    }
    return runBatch(options, stdout, stderr);
}
