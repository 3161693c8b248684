#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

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

}  // namespace

BENCHMARK(BM_SolutionDepression);
BENCHMARK(BM_SolutionDensity);
BENCHMARK(BM_SolutionHeatCapacity);
BENCHMARK(BM_SolutionViscosity);
BENCHMARK(BM_SolutionDesignFill);
BENCHMARK(BM_SolutionStdPowReference);
