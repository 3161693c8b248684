// A sweep's cost per design on one job, over a key of stage 1, 6 or 7 of
// the template, against two references timed just after it in every round:
// the stages the points change run on records held as numbers (each stage's
// input record prepared once, the swept member set, the calculations called
// directly: vsNumbers, the goal at most 1.3), and the same points each run
// whole as a single design with its CSV row (wholeVsSweep, the goal at least
// 3 for stages 6 and 7). The time shown is a whole sweep's; the counters
// give each per design (µs) and the ratios of their sums.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

#include "cli/options.h"
#include "cli/run_sweep.h"
#include "core/fp_env.h"
#include "core/kept_powers.h"
#include "design/design_run.h"
#include "outputs/sweep_csv.h"
#include "plant/plant_template.h"
#include "stages/chain_records.h"
#include "stages/stage.h"
#include "sweep/sweep_grid.h"

namespace {

using Clock = std::chrono::steady_clock;

// The sweep of each stage's key, 1,001 points.
const char* sweepOf(int stage) {
    switch (stage) {
        case 1:
            return "stage1.finalConc=20:40:0.02";
        case 6:
            return "stage6.wallThickness=0.001:0.003:0.000002";
        default:
            return "stage7.tubeOuterDiameter=0.03:0.05:0.00002";
    }
}

template <class List>
struct ModelsOf;
template <class... Stage>
struct ModelsOf<std::tuple<Stage...>> {
    using type = std::tuple<typename Stage::Model...>;
};
using Models = ModelsOf<AllStages>::type;

// The template's stages on numbers: every stage's model with its input
// record as the template types it, and the records of the chain run once.
struct NumberChain {
    Models models;
    ChainRecords chain{};
};

NumberChain numberChain(const PlantFile& plant) {
    NumberChain c;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        auto& m = std::get<typename Stage::Model>(c.models);
        if constexpr (requires { Stage::prefill(m, c.chain); }) Stage::prefill(m, c.chain);
        giveInputs<Stage>(m, plant.stages[static_cast<std::size_t>(n - 1)]->texts());
        runCalculation<Stage>(m);
        Stage::store(m, c.chain);
        return true;
    });
    return c;
}

// Stages axis.stage to 7 of every point on numbers, the swept member set in
// the prepared input record, with the powers kept as a sweep's thread keeps
// them from its first point on.
void runOnNumbers(NumberChain& c, const SweepAxis& axis) {
    PowerTable powers;
    const UsingPowerTable using_(powers);
    for (std::size_t point = 0; point < axis.count(); ++point) {
        const double value = axis.value(point);
        forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
            if (n < axis.stage) return true;
            typename Stage::Model m = std::get<typename Stage::Model>(c.models);
            if (n == axis.stage) {
                std::size_t i = 0;
                forEachField(Stage::inputLayout, [&](const LayoutField& f) {
                    if (i++ == axis.field)
                        std::memcpy(reinterpret_cast<char*>(&(m.*Stage::input)) + f.offset, &value,
                                    sizeof value);
                });
            }
            if constexpr (requires { Stage::prefill(m, c.chain); }) Stage::prefill(m, c.chain);
            runCalculation<Stage>(m);
            Stage::store(m, c.chain);
            return true;
        });
        benchmark::DoNotOptimize(c.chain.stage7Result.tubeCount);
    }
}

// Every point run whole as a single design, its CSV row written.
void runWhole(const PlantFile& plant, const SweepGrid& grid, const DesignOptions& options,
              std::FILE* out) {
    PlantFile p = plant;
    std::string text;
    for (std::size_t point = 0; point < grid.pointCount; ++point) {
        grid.apply(point, p);
        const DesignRun run = runDesign(p, options);
        text.clear();
        SweepCsvTexts texts;
        appendSweepCsvRow(text, grid, point, run, false, texts);
        std::fwrite(text.data(), 1, text.size(), out);
    }
}

void BM_SweepPerDesign(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    PlantFile plant;
    std::string error;
    parsePlantText(plantTemplate(), "template", plant, error);
    Options options;
    options.mode = Options::Mode::batch;
    options.inputFile = "template";
    options.sweeps = {sweepOf(stage)};
    options.jobs = 1;
    SweepGrid grid;
    makeSweepGrid(options.sweeps, plant, grid, error);
    std::FILE* out = std::fopen("/dev/null", "w");
    clearFpFlags();
    NumberChain numbers = numberChain(plant);
    if (numbers.chain.stage7Result.tubeCount <= 0) state.SkipWithError("the template did not run");
    std::chrono::duration<double> swept{}, onNumbers{}, whole{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        if (runSweep(options, plant, out, out) != 0) state.SkipWithError("the sweep failed");
        const Clock::time_point t1 = Clock::now();
        clearFpFlags();
        runOnNumbers(numbers, grid.axes[0]);
        const Clock::time_point t2 = Clock::now();
        runWhole(plant, grid, options.design, out);
        const Clock::time_point t3 = Clock::now();
        swept += t1 - t0;
        onNumbers += t2 - t1;
        whole += t3 - t2;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    std::fclose(out);
    const double designs = static_cast<double>(grid.pointCount * state.iterations());
    state.counters["sweepUs"] = swept.count() * 1e6 / designs;
    state.counters["numbersUs"] = onNumbers.count() * 1e6 / designs;
    state.counters["wholeUs"] = whole.count() * 1e6 / designs;
    state.counters["vsNumbers"] = swept / onNumbers;
    state.counters["wholeVsSweep"] = whole / swept;
}

}  // namespace

BENCHMARK(BM_SweepPerDesign)
    ->ArgName("stage")
    ->Arg(1)
    ->Arg(6)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
