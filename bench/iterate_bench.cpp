#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/fp_env.h"
#include "design/iterate_design.h"
#include "design/run_chain.h"
#include "outputs/design_text.h"
#include "outputs/stage_results_text.h"
#include "plant/plant_template.h"

namespace {

using Clock = std::chrono::steady_clock;

PlantFile templatePlant() {
    PlantFile plant;
    std::string error;
    parsePlantText(plantTemplate(), "template", plant, error);
    return plant;
}

// One pass as --batch runs it: the chain once on its own copy of the file,
// and its results text.
bool runOnePass(PlantFile plant) {
    ChainRecords chain{};
    clearFpFlags();
    const ChainRun run = runChain(plant, chain);
    const std::string text = chainResultsText(run, plant);
    benchmark::DoNotOptimize(text.data());
    return run.ok();
}

// --iterate with its pass table and summary; the number of passes, or 0
// when it did not converge.
std::size_t runIterated(const PlantFile& plant, const IterateOptions& options) {
    clearFpFlags();
    const Iteration it = iterateDesign(plant, options);
    if (it.end != IterationEnd::converged) return 0;
    const std::string text = passTableText(it.passes) + chainResultsText(it.run, it.plant) +
                             summaryText(it.passes.back().summary);
    benchmark::DoNotOptimize(text.data());
    return it.passes.size();
}

void BM_TemplateOnePass(benchmark::State& state) {
    const PlantFile plant = templatePlant();
    for (auto _ : state)
        if (!runOnePass(plant)) state.SkipWithError("the template was refused");
}

// --iterate on the template, timed against one pass run just before it in
// every round: vsOnePass is the ratio of their sums, the goal at most passes
// + 0.5. The argument is the tolerance in tenths of a percent (20: the
// default, one pass; 5: two passes).
void BM_TemplateIterated(benchmark::State& state) {
    const PlantFile plant = templatePlant();
    const IterateOptions options{static_cast<double>(state.range(0)) / 1000, 20};
    std::chrono::duration<double> onePass{}, iterated{};
    std::size_t passes = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        runOnePass(plant);
        const Clock::time_point t1 = Clock::now();
        passes = runIterated(plant, options);
        const Clock::time_point t2 = Clock::now();
        if (passes == 0) state.SkipWithError("the template did not converge");
        onePass += t1 - t0;
        iterated += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["vsOnePass"] = iterated / onePass;
}

}  // namespace

BENCHMARK(BM_TemplateOnePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateIterated)->Arg(20)->Arg(5)->UseManualTime()->Unit(benchmark::kMicrosecond);
