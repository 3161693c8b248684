#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/fp_env.h"
#include "design/fill_solution_fields.h"
#include "design/run_chain.h"
#include "outputs/stage_results_text.h"
#include "plant/plant_template.h"
#include "solution/solute.h"
#include "solution/solutes.h"

namespace {

// Points over the fitted ranges of the correlations and a little beyond,
// visited in turn: concentrations 2-50 %, temperatures 20-150 deg C.
constexpr std::size_t kPoints = 64;

struct Point {
    double conc, temp;
};

const std::array<Point, kPoints> kGrid = [] {
    std::array<Point, kPoints> g{};
    for (std::size_t k = 0; k < kPoints; ++k) {
        const std::size_t column = k % 8;
        const std::size_t row = k / 8;
        g[k] = {2 + 48 * double(column) / 7, 20 + 130 * double(row) / 7};
    }
    return g;
}();

const solution::Solute& naoh() { return *solution::findSolute("NaOH"); }

void runOver(benchmark::State& state, solution::Property property) {
    const solution::Solute& solute = naoh();
    std::size_t k = 0;
    for (auto _ : state) {
        const solution::Value value =
            solution::evaluate(solute, property, kGrid[k].conc, kGrid[k].temp);
        benchmark::DoNotOptimize(value);
        k = (k + 1) % kPoints;
    }
}

void BM_SolutionDepression(benchmark::State& state) {
    runOver(state, solution::Property::normalDepression);
}
void BM_SolutionDensity(benchmark::State& state) { runOver(state, solution::Property::density); }
void BM_SolutionHeatCapacity(benchmark::State& state) {
    runOver(state, solution::Property::heatCapacity);
}
void BM_SolutionViscosity(benchmark::State& state) {
    runOver(state, solution::Property::viscosity);
}

// What a design asks for: every property of the solute in each of the three
// effects and the feed's heat capacity, absent ones included.
void BM_SolutionDesignFill(benchmark::State& state) {
    const solution::Solute& solute = naoh();
    std::size_t k = 0;
    for (auto _ : state) {
        for (std::size_t effect = 0; effect < 3; ++effect) {
            const Point& p = kGrid[(k + effect) % kPoints];
            for (const solution::Property property : solution::kProperties) {
                const solution::Value value = solution::evaluate(solute, property, p.conc, p.temp);
                benchmark::DoNotOptimize(value);
            }
        }
        const solution::Value feed =
            solution::evaluate(solute, solution::Property::heatCapacity, 10, 150);
        benchmark::DoNotOptimize(feed);
        k = (k + 3) % kPoints;
    }
}

// The reference: one std::pow call with a non-integer exponent, over the same
// temperatures.
void BM_SolutionStdPowReference(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        double x = kGrid[k].temp + 273.15;
        double y = 1.25;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        const double value = std::pow(x, y);
        benchmark::DoNotOptimize(value);
        k = (k + 1) % kPoints;
    }
}

// A design's fill of its "auto" solution values against the design: in
// every round, one pass of the template with every value "auto" as --batch
// runs it (the chain with its fills of water, steam and solution values,
// and its results text), then the fills of the solution's values alone at
// that pass's state points. vsDesign is the ratio of their sums, the goal
// under 0.1; vsChain the same against the chain alone.
void BM_SolutionFillVsDesign(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    PlantFile plant;
    std::string error;
    parsePlantText(plantTemplate(true), "template", plant, error);
    std::chrono::duration<double> design{}, chainOnly{}, fill{};
    for (auto _ : state) {
        PlantFile pass = plant;
        ChainRecords chain{};
        clearFpFlags();
        const Clock::time_point t0 = Clock::now();
        const ChainRun run = runChain(pass, chain);
        const Clock::time_point chained = Clock::now();
        const std::string text = chainResultsText(run, pass);
        benchmark::DoNotOptimize(text.data());
        const Clock::time_point t1 = Clock::now();
        const EffectConcentrations conc{
            {chain.stage1.effectConc[0], chain.stage1.effectConc[1], chain.stage1.effectConc[2]},
            1};
        std::string message;
        std::vector<SolutionPoint> warnings;
        bool filled = true;
        for (int n = 1; n <= kStageCount; ++n)
            filled = fillSolutionFields(*pass.stages[static_cast<std::size_t>(n - 1)], *pass.solute,
                                        conc, chain, message, warnings) &&
                     filled;
        const Clock::time_point t2 = Clock::now();
        if (!run.ok() || !filled) state.SkipWithError("the template was refused");
        benchmark::DoNotOptimize(warnings.data());
        design += t1 - t0;
        chainOnly += chained - t0;
        fill += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["vsDesign"] = fill / design;
    state.counters["vsChain"] = fill / chainOnly;
}

}  // namespace

BENCHMARK(BM_SolutionFillVsDesign)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolutionDepression);
BENCHMARK(BM_SolutionDensity);
BENCHMARK(BM_SolutionHeatCapacity);
BENCHMARK(BM_SolutionViscosity);
BENCHMARK(BM_SolutionDesignFill);
BENCHMARK(BM_SolutionStdPowReference);
