#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/parse_options.h"
#include "cli/run_file.h"
#include "support/temp_dir.h"

// The batch front end run in the test's process, with what it writes to its
// two streams.
struct BatchRun {
    int status = -1;
    std::string out, err;
};

// Captures what runBatch writes to its two streams.
class Capture {
public:
    Capture() : file(open_memstream(&buffer, &size)) {}
    ~Capture() { std::free(buffer); }
    std::FILE* stream() { return file; }
    std::string text() {
        std::fclose(file);
        file = nullptr;
        return std::string(buffer, size);
    }

private:
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* file;
};

// The warning of a design whose steam economy (economy, as the text shows
// it) is above the number of effects, as the template's is: a line of
// standard error, without its line feed.
inline std::string economyWarning(const std::string& economy) {
    return "Предупреждение: выпарено воды на 1 кг греющего пара " + economy +
           " кг, больше числа корпусов (3): расчет 5 берет исходный раствор при температуре "
           "кипения в корпусе 1 и не считает пара на его подогрев; температуру раствора задает "
           "[feed] temperature";
}

inline BatchRun runArgs(std::vector<const char*> args) {
    Options options;
    std::string error;
    EXPECT_TRUE(parseOptions(static_cast<int>(args.size()), args.data(), options, error)) << error;
    Capture out, err;
    BatchRun r;
    r.status = runBatch(options, out.stream(), err.stream());
    r.out = out.text();
    r.err = err.text();
    return r;
}

inline BatchRun runFile(const std::string& toml, std::vector<const char*> extra = {}) {
    TempDir::write("plant.toml", toml);
    std::vector<const char*> args{"--batch", "plant.toml"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runArgs(args);
}
