#include "sweep/ordered_points.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <string>
#include <thread>

namespace {

// A point's text, computed slower for some points so that threads finish
// out of order.
void slowPoint(std::size_t point, int, std::string& out) {
    if (point % 7 == 3) std::this_thread::sleep_for(std::chrono::microseconds(200));
    out += std::to_string(point) + ";";
}

std::string run(std::size_t count, int jobs, std::size_t* calls = nullptr) {
    std::string all;
    std::size_t lastDone = 0;
    const bool completed =
        runPointsInOrder(count, jobs, slowPoint, [&](const std::string& text, std::size_t done) {
            EXPECT_GT(done, lastDone);
            lastDone = done;
            all += text;
            if (calls) ++*calls;
            return true;
        });
    EXPECT_TRUE(completed);
    EXPECT_EQ(lastDone, count);
    return all;
}

TEST(OrderedPoints, HandsOnEveryPointInOrderWhateverTheNumberOfThreads) {
    std::string expected;
    for (std::size_t p = 0; p < 1000; ++p) expected += std::to_string(p) + ";";
    EXPECT_EQ(run(1000, 1), expected);
    EXPECT_EQ(run(1000, 8), expected);
    EXPECT_EQ(run(3, 8), "0;1;2;");
    EXPECT_EQ(run(0, 4), "");
}

TEST(OrderedPoints, StopsStartingPointsOnceTheOutputRefuses) {
    for (const int jobs : {1, 6}) {
        SCOPED_TRACE(jobs);
        std::atomic<std::size_t> computed = 0;
        std::string all;
        std::size_t refusedAt = 0;
        const bool completed = runPointsInOrder(
            1'000'000, jobs,
            [&](std::size_t point, int, std::string& out) {
                ++computed;
                out += std::to_string(point) + ";";
            },
            [&](const std::string& text, std::size_t done) {
                all += text;
                refusedAt = done;
                return done < 50;
            });
        EXPECT_FALSE(completed);
        EXPECT_EQ(all.rfind("0;1;2;", 0), 0u);
        // Past the points handed on, only the runs the window had started.
        const std::size_t window =
            jobs == 1 ? 0 : static_cast<std::size_t>(jobs) * kWaitingRunsPerThread * kLongestRun;
        EXPECT_LE(computed.load(), refusedAt + window) << "the threads went on after the refusal";
    }
}

// The thread with the first point is held back while the others go on, and
// every text is long: the texts waiting stay within the bound from the
// start, before any run has been handed on.
TEST(OrderedPoints, TextsWaitingStayBoundedWhileTheFirstPointIsHeldBack) {
    constexpr std::size_t kText = std::size_t{64} << 10;
    std::atomic<std::size_t> computed = 0, handed = 0, mostWaiting = 0;
    const bool completed = runPointsInOrder(
        3000, 8,
        [&](std::size_t point, int, std::string& out) {
            if (point == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
            out.append(kText, 'x');
            const std::size_t waiting = (computed += kText) - handed.load();
            std::size_t most = mostWaiting.load();
            while (waiting > most && !mostWaiting.compare_exchange_weak(most, waiting)) {
            }
        },
        [&](const std::string& text, std::size_t) {
            handed += text.size();
            return true;
        });
    EXPECT_TRUE(completed);
    EXPECT_EQ(handed.load(), 3000 * kText);
    EXPECT_LT(mostWaiting.load(), std::size_t{6} << 20);
}

TEST(OrderedPoints, EachThreadStartsWithClearFloatingPointFlags) {
    std::feraiseexcept(FE_OVERFLOW);
    std::atomic<int> raised = 0;
    runPointsInOrder(
        64, 4,
        [&](std::size_t, int, std::string&) {
            if (std::fetestexcept(FE_OVERFLOW)) ++raised;
        },
        [](const std::string&, std::size_t) { return true; });
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(raised.load(), 0);
}

}  // namespace
