#include <benchmark/benchmark.h>

#include <initializer_list>
#include <sstream>

#include "app/evaporator_app.h"
#include "core/fp_env.h"
#include "report/report_writer.h"
#include "stages/stage_dialogs.h"
#include "tui/driver/cp866.h"
#include "tui/driver/keys.h"
#include "tui/driver/memory_terminal.h"

namespace {

// The keys of a whole session: all seven stages with the values of the
// worked chain, each continued from its results, then Alt-X.
void scriptChain(MemoryTerminal& term) {
    const auto type = [&](const char* utf8) { term.pushText(cp866::fromUtf8(utf8)); };
    const auto key = [&](std::uint16_t code) { term.pushKey(code); };
    const auto give = [&](std::initializer_list<const char*> values) {
        key(kbShiftTab);
        for (const char* v : values) {
            type(v);
            key(kbTab);
        }
        key(kbEnter);
        key(kbEnter);  // "Продолжение"
    };
    key(kbAlt1);
    type("ХТ-31");
    key(kbTab);
    type("10000");
    key(kbTab);
    type("10");
    key(kbTab);
    type("40");
    for (int i = 0; i < 4; ++i) key(kbShiftTab);
    type("Иванов");
    key(kbEnter);
    for (int i = 0; i < 6; ++i) key(kbTab);  // "Продолж"
    key(kbEnter);
    give({"180", "60", "1", "1", "1", "2", "3", "5"});
    give({"2020", "2150", "2300", "4.6", "1.8", "0.25", "900", "950", "985", "1100", "1150", "1250",
          "4"});
    give({"152", "119", "72", "1000", "900", "800", "2000", "1500", "1000"});
    give({"2790", "2760", "2730", "755", "620", "525", "0", "0", "0", "0", "2760", "2730", "2610",
          "3.8", "3.6", "3.2", "3.9", "1.03"});
    give({"2.5", "1.2", "0.25", "2100000", "2200000", "2300000", "0.0005", "0.0008", "0.002", "0.6",
          "0.6", "0.6", "0.07", "0.07", "0.07", "0.0005", "0.002", "2", "46.5"});
    key(kbShiftTab);
    type("0.038");
    key(kbEnter);
    key(kbEnter);
    key(kbAltX);
}

// A whole headless session on the memory terminal: start, seven stages
// typed, computed and shown, the report written to memory, exit.
void BM_WholeChainWithReport(benchmark::State& state) {
    for (auto _ : state) {
        MemoryTerminal term{{80, 25}};
        scriptChain(term);
        clearFpFlags();
        TEvaporatorApp app(term);
        app.run();
        std::ostringstream report;
        const bool written = writeReport(report, ownRecords(app.stageDialogs));
        const auto* s7 = static_cast<const TStage7Dialog*>(app.stageDialogs[6]);
        if (!written || !s7 || !(s7->result.tubeCount > 0) || term.fallbackCount() != 0)
            state.SkipWithError("the chain did not run through");
        benchmark::DoNotOptimize(report);
    }
}

}  // namespace

BENCHMARK(BM_WholeChainWithReport)->Unit(benchmark::kMillisecond);
