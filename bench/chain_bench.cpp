#include <benchmark/benchmark.h>

#include <string>

#include "app/evaporator_app.h"
#include "core/fp_env.h"
#include "dialogs/stage_dialogs.h"
#include "report/report_writer.h"
#include "support/worked_chain.h"
#include "tui/driver/keys.h"
#include "tui/driver/memory_terminal.h"

namespace {

// A whole headless session on the memory terminal: start, seven stages
// typed, computed and shown, the report written to memory, exit.
void BM_WholeChainWithReport(benchmark::State& state) {
    for (auto _ : state) {
        MemoryTerminal term{{80, 25}};
        term.pushKey(kbAlt1);
        pushWorkedChain(term);
        term.pushKey(kbAltX);
        clearFpFlags();
        TEvaporatorApp app(term);
        app.run();
        const std::string report = reportText(ownRecords(app.stageDialogs));
        const auto* s7 = static_cast<const StageDialogOf<Stage7>*>(app.stageDialogs[6]);
        if (report.empty() || !s7 || !(s7->result.tubeCount > 0) || term.fallbackCount() != 0)
            state.SkipWithError("the chain did not run through");
        benchmark::DoNotOptimize(report);
    }
}

}  // namespace

BENCHMARK(BM_WholeChainWithReport)->Unit(benchmark::kMillisecond);
