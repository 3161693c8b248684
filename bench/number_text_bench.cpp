// The shortest text of a double (appendShortestText) against std::to_chars
// writing the same texts, over the numbers of a CSV sweep's rows: the swept
// value and the summary's figures of 1,001 points of the template over
// stage1.finalConc. Both are timed in every round, the reference just after;
// the counters give each per number (ns) and the ratio of their sums
// (vsToChars).
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "core/fp_env.h"
#include "core/number_text.h"
#include "design/design_run.h"
#include "design/design_summary.h"
#include "plant/plant_template.h"
#include "sweep/sweep_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

// The numbers of every row of the sweep, in the order a row prints them.
std::vector<double> sweepRowNumbers() {
    PlantFile plant;
    std::string error;
    parsePlantText(plantTemplate(), "template", plant, error);
    SweepGrid grid;
    makeSweepGrid({"stage1.finalConc=20:40:0.02"}, plant, grid, error);
    std::vector<double> numbers;
    clearFpFlags();
    for (std::size_t point = 0; point < grid.pointCount; ++point) {
        grid.apply(point, plant);
        const DesignRun run = runDesign(plant, DesignOptions{});
        numbers.push_back(grid.axes[0].value(point));
        if (!run.summary) continue;
        for (const SummaryFigure& f : summaryFigures())
            for (int k = 0; k < f.effects && !f.feed; ++k)
                numbers.push_back(f.value(*run.summary, k));
    }
    return numbers;
}

void BM_ShortestTextVsToChars(benchmark::State& state) {
    const std::vector<double> numbers = sweepRowNumbers();
    if (numbers.size() < 10000) state.SkipWithError("the sweep did not run through");
    std::string text, reference;
    std::chrono::duration<double> shortest{}, toChars{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        text.clear();
        for (const double v : numbers) {
            appendShortestText(text, v);
            text += ',';
        }
        benchmark::DoNotOptimize(text.data());
        const Clock::time_point t1 = Clock::now();
        reference.clear();
        for (const double v : numbers) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            reference.append(buf, r.ptr);
            reference += ',';
        }
        benchmark::DoNotOptimize(reference.data());
        const Clock::time_point t2 = Clock::now();
        if (text != reference) state.SkipWithError("the texts differ from std::to_chars'");
        shortest += t1 - t0;
        toChars += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double count = static_cast<double>(numbers.size() * state.iterations());
    state.counters["numbers"] = static_cast<double>(numbers.size());
    state.counters["shortestNs"] = shortest.count() * 1e9 / count;
    state.counters["toCharsNs"] = toChars.count() * 1e9 / count;
    state.counters["vsToChars"] = shortest / toChars;
}

}  // namespace

BENCHMARK(BM_ShortestTextVsToChars)->UseManualTime()->Unit(benchmark::kMicrosecond);
