#include <benchmark/benchmark.h>

#include <string>

#include "batch/design_text.h"
#include "batch/iterate_design.h"
#include "batch/plant_template.h"
#include "batch/run_chain.h"
#include "core/fp_env.h"

namespace {

PlantFile templatePlant() {
    PlantFile plant;
    std::string error;
    parsePlantText(plantTemplate(), "template", plant, error);
    return plant;
}

// The reference: one pass, the template's chain run once with its results
// text, as --batch runs it.
void BM_TemplateOnePass(benchmark::State& state) {
    const PlantFile plant = templatePlant();
    for (auto _ : state) {
        ChainRecords chain{};
        clearFpFlags();
        const ChainRun run = runChain(plant, chain);
        if (!run.ok()) state.SkipWithError("the template was refused");
        const std::string text = run.resultsText();
        benchmark::DoNotOptimize(text.data());
    }
}

// --iterate on the template, its pass table and summary included; the
// argument is the tolerance in tenths of a percent (20: the default, one
// pass; 5: two passes). The goal is at most passes + 0.5 times one pass.
void BM_TemplateIterated(benchmark::State& state) {
    const PlantFile plant = templatePlant();
    const IterateOptions options{static_cast<double>(state.range(0)) / 1000, 20};
    std::size_t passes = 0;
    for (auto _ : state) {
        clearFpFlags();
        const Iteration it = iterateDesign(plant, options);
        if (it.end != IterationEnd::converged) state.SkipWithError("the template did not converge");
        const std::string text =
            passTableText(it.passes) + it.run.resultsText() + summaryText(it.passes.back().summary);
        benchmark::DoNotOptimize(text.data());
        passes = it.passes.size();
    }
    state.counters["passes"] = static_cast<double>(passes);
}

}  // namespace

BENCHMARK(BM_TemplateOnePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateIterated)->Arg(20)->Arg(5)->Unit(benchmark::kMicrosecond);
