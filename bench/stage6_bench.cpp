#include <benchmark/benchmark.h>

#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "support/stage6_example.h"

namespace {

using Stage6Records = Stage6Example;

void runStage6(benchmark::State& state, const Stage6Records& r, Stage6Status expected) {
    Stage6Result out{};
    for (auto _ : state) {
        const Stage6Status status = calculateStage6(r.stage3, r.stage4, r.stage5, r.in, out);
        benchmark::DoNotOptimize(out);
        if (status != expected) state.SkipWithError("unexpected status");
    }
    takeFpStatus();
}

void BM_Stage6WorkedExample(benchmark::State& state) {
    runStage6(state, Stage6Records{}, Stage6Status::ok);
}

// The first search runs its whole trial bound on a single pass.
void BM_Stage6UsefulDifference1e50(benchmark::State& state) {
    Stage6Records r;
    r.stage4.usefulTempDiff[0] = 1e50;
    runStage6(state, r, Stage6Status::searchFailed);
}

// The fluxes never agree: the first search halves its step pass after pass
// until the trial bound stops it.
void BM_Stage6FluxesNeverAgree(benchmark::State& state) {
    Stage6Records r;
    r.in.solutionConductivity[0] = 0;
    runStage6(state, r, Stage6Status::searchFailed);
}

// The bound in the last effect, after two searches that end at once.
void BM_Stage6BoundInLastEffect(benchmark::State& state) {
    Stage6Records r;
    r.stage4.usefulTempDiff[2] = 1e50;
    runStage6(state, r, Stage6Status::searchFailed);
}

// Close to the slowest run there can be: effects 1 and 2 (100 deg steam,
// 1 m tubes, useful difference 0.3) agree only after 49150 trials each,
// just under the bound, and effect 3 then runs into it.
void BM_Stage6WorstCase(benchmark::State& state) {
    Stage6Records r;
    r.stage3.tubeLength = 1;
    for (int k = 0; k < 3; ++k) {
        r.stage4.steamTemp[k] = 100;
        r.stage4.usefulTempDiff[k] = 0.3;
    }
    r.stage4.usefulTempDiff[2] = 1e50;
    runStage6(state, r, Stage6Status::searchFailed);
}

// No trial can run: only the empty passes down to the smallest step.
void BM_Stage6NoTrial(benchmark::State& state) {
    Stage6Records r;
    r.stage4.usefulTempDiff[0] = 0;
    runStage6(state, r, Stage6Status::searchFailed);
}

}  // namespace

BENCHMARK(BM_Stage6WorkedExample);
BENCHMARK(BM_Stage6UsefulDifference1e50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage6FluxesNeverAgree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage6BoundInLastEffect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage6WorstCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage6NoTrial);
