/*
 * Checks that the seven stage calculations and the reporting of math errors run without allocating
 * through operator new. The replaced operators add to one global counter, and a test reads it
 * right before and right after the code it measures. Chain holds the inputs and results of a
 * complete calculation, so stages are measured on records that earlier stages filled.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

// Every allocation of this test program through operator new is counted;
// each form of new that the program uses is replaced, with its delete.
namespace {
// Only ever grows: a delete does not lower it, so a block allocated and freed between two readings
// still shows. It has no synchronization, so counts are exact only while one thread allocates.
long gAllocations = 0;

// malloc(0) may return null, which would look like exhausted memory here, so a request for 0 bytes
// asks for 1. Real exhaustion aborts, even for the nothrow forms, so no caller sees null.
void* counted(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    std::abort();
}
}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
// The blocks come from malloc, so every form of delete has to end in free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// The records of the worked chain, stage by stage.
struct Chain {
    Stage1Data stage1{};
    Stage2Input stage2in{};
    Stage2Result stage2{};
    Stage3Input stage3in{};
    Stage3Result stage3{};
    Stage4Input stage4in{};
    Stage4Result stage4{};
    Stage5Input stage5in{};
    Stage5Result stage5{};
    Stage6Input stage6in{};
    Stage6Result stage6{};
    Stage7Input stage7in{};
    Stage7Result stage7{};

    // Sets inputs only; the result records stay zero until run() fills them. The braces follow the
    // field order of each input record, so reordering those fields would silently shift the
    // values.
    Chain() {
        stage1.feedRate = 10000;
        stage1.initialConc = 10;
        stage1.finalConc = 40;
        stage2in = {180, 60, {1, 1, 1}, {2, 3, 5}};
        stage3in = {{2020, 2150, 2300}, {4.6, 1.8, 0.25}, {900, 950, 985}, {1100, 1150, 1250}, 4};
        stage4in = {{152, 119, 72}, {1000, 900, 800}, {2000, 1500, 1000}};
        stage5in = {{2790, 2760, 2730}, {755, 620, 525}, 0,   {0, 0, 0},
                    {2760, 2730, 2610}, {3.8, 3.6, 3.2}, 3.9, 1.03};
        stage6in = {{2.5, 1.2, 0.25},
                    {2100000, 2200000, 2300000},
                    {0.0005, 0.0008, 0.002},
                    {0.6, 0.6, 0.6},
                    {0.07, 0.07, 0.07},
                    0.0005,
                    0.002,
                    2,
                    46.5};
        stage7in = {0.038};
    }

    // All seven calculations in chain order.
    Stage6Status run() {
        // The order matters: stage 3 reads the stage 2 result, stage 4 those of stages 2 and 3,
        // stage 5 those of stages 1 and 4.
        calculateStage1(stage1);
        calculateStage2(stage2in, stage2);
        calculateStage3(stage2in, stage2, stage3in, stage3);
        calculateStage4(stage2in, stage2, stage3, stage4in, stage4);
        calculateStage5(stage1, stage4, stage5in, stage5);
        // Kept until the end because stage 7 runs even after a failed search; it is passed the
        // stage 6 input, not the stage 6 result.
        const Stage6Status status = calculateStage6(stage3in, stage4, stage5in, stage6in, stage6);
        calculateStage7(stage3in, stage4in, stage4, stage5, stage6in, stage7in, stage7);
        return status;
    }
};

TEST(NoAllocation, TheCounterSeesAnAllocation) {
    const long before = gAllocations;
    // Calls the function directly because a compiler may leave out a new expression whose block is
    // unused, and the count would then be 0.
    void* p = ::operator new(16);
    ::operator delete(p);
    EXPECT_EQ(gAllocations - before, 1);
}

TEST(NoAllocation, NoCalculationOfTheChainAllocates) {
    Chain chain;
    // Read after the Chain is built and compared before the other expectations, so only run() lies
    // between the two readings.
    const long before = gAllocations;
    const Stage6Status status = chain.run();
    EXPECT_EQ(gAllocations - before, 0);
    takeFpStatus();
    EXPECT_EQ(status, Stage6Status::ok);
    // 10000 * (1 - 10 / 40) = 7500, which shows that the chain really calculated.
    EXPECT_EQ(chain.stage1.evaporatedWater, 7500);
    EXPECT_TRUE(std::isfinite(chain.stage7.tubeCount) && chain.stage7.tubeCount > 0);
}

TEST(NoAllocation, ASearchCutByTheTrialBoundDoesNotAllocate) {
    Chain chain;
    chain.run();
    // Only effect 3 gets the huge difference, and only the second stage 6 call is counted.
    chain.stage4.usefulTempDiff[2] = 1e50;
    const long before = gAllocations;
    const Stage6Status status =
        calculateStage6(chain.stage3in, chain.stage4, chain.stage5in, chain.stage6in, chain.stage6);
    EXPECT_EQ(gAllocations - before, 0);
    takeFpStatus();
    EXPECT_EQ(status, Stage6Status::searchFailed);
}

// A math error inside a calculation: its line is written at once, or kept
// for later; neither allocates.
TEST(NoAllocation, AMathErrorLineDoesNotAllocateWrittenOrKept) {
    std::fflush(stderr);
    // Keeps the real stderr open while descriptor 2 points to /dev/null; the dup2 after the loop
    // puts it back.
    const int savedStderr = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    ASSERT_GE(devNull, 0);
    dup2(devNull, STDERR_FILENO);
    long written = 0, kept = 0;
    for (const MathErrorMode mode : {MathErrorMode::immediate, MathErrorMode::deferred}) {
        setMathErrorMode(mode);
        const long before = gAllocations;
        // Repeated so that storage that grows with the number of kept lines would show in the
        // count.
        for (int i = 0; i < 100; ++i) {
            // volatile makes the compiler read both values at run time, so the power of a negative
            // base to 0.5 is not worked out in advance.
            volatile double base = -8, exponent = 0.5;
            checkedPow(base, exponent);
        }
        (mode == MathErrorMode::immediate ? written : kept) = gAllocations - before;
    }
    // Fetched after both counts are taken, since the vector and its strings may allocate. It holds
    // 100 lines, not 200: those of the immediate round were written, not kept.
    const std::vector<std::string> lines = takeMathErrors();
    setMathErrorMode(MathErrorMode::immediate);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    close(devNull);
    takeFpStatus();
    EXPECT_EQ(written, 0);
    EXPECT_EQ(kept, 0);
    ASSERT_EQ(lines.size(), 100U);
    EXPECT_EQ(lines.front(), "pow: DOMAIN error\n");
}

}  // namespace
