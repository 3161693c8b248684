#include "sweep/ordered_points.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/fp_env.h"

namespace {

// A run of consecutive points is as long as makes about 16 runs per thread,
// and at most this long.
constexpr std::size_t kLongestRun = 16;
constexpr std::size_t kRunsPerThread = 16;
// Runs started but not yet handed on, per thread: enough that a thread (or
// the writer) descheduled for a time slice or two stalls no other thread.
constexpr std::size_t kWaitingRunsPerThread = 64;
// And their texts, at the size of the last run handed on, at most about this
// many bytes, for long texts (JSON).
constexpr std::size_t kWaitingBytes = std::size_t{1} << 20;

// Buffers kept for reuse once their texts are handed on.
constexpr std::size_t kSpareBuffers = 64;

class OrderedRuns {
public:
    OrderedRuns(std::size_t points, int jobs, const ComputePoint& computePoint)
        : count(points),
          runLength(std::clamp<std::size_t>(
              points / (static_cast<std::size_t>(jobs) * kRunsPerThread), 1, kLongestRun)),
          runCount((points + runLength - 1) / runLength),
          slots(static_cast<std::size_t>(jobs) * kWaitingRunsPerThread),
          compute(computePoint) {}

    bool run(int jobs, const EmitPoints& emit) {
        if (jobs == 1) {
            std::string text;
            for (std::size_t r = 0; r < runCount; ++r) {
                text.clear();
                computeRun(r, 0, text);
                if (!emit(text, std::min(count, (r + 1) * runLength))) return false;
            }
            return true;
        }
        std::vector<std::thread> threads;
        for (int w = 0; w < jobs; ++w) threads.emplace_back([this, w] { work(w); });
        const bool completed = handOn(emit);
        for (std::thread& t : threads) t.join();
        return completed;
    }

private:
    struct Slot {
        std::string text;
        bool ready = false;
    };

    void computeRun(std::size_t r, int worker, std::string& text) const {
        const std::size_t end = std::min(count, (r + 1) * runLength);
        for (std::size_t p = r * runLength; p < end; ++p) compute(p, worker, text);
    }

    void work(int worker) {
        maskAllFpExceptions();
        clearFpFlags();
        std::string text;
        std::unique_lock lock(mutex);
        while (true) {
            slotFreed.wait(lock, [&] {
                return stopped || nextRun == runCount ||
                       (nextRun < handedOn + slots.size() &&
                        (nextRun - handedOn) * lastRunBytes < kWaitingBytes);
            });
            if (stopped || nextRun == runCount) return;
            const std::size_t r = nextRun++;
            // The threads waiting for a slot have nothing left to take.
            if (nextRun == runCount) slotFreed.notify_all();
            lock.unlock();
            computeRun(r, worker, text);
            lock.lock();
            Slot& slot = slots[r % slots.size()];
            slot.text = std::move(text);
            // A buffer the caller is done with, if one is spare.
            text.clear();
            if (!spare.empty()) {
                text = std::move(spare.back());
                spare.pop_back();
            }
            slot.ready = true;
            if (r == handedOn) runReady.notify_one();
        }
    }

    bool handOn(const EmitPoints& emit) {
        std::string text;
        for (std::size_t r = 0; r < runCount; ++r) {
            {
                std::unique_lock lock(mutex);
                Slot& slot = slots[r % slots.size()];
                runReady.wait(lock, [&] { return slot.ready; });
                // The buffer handed on last goes back to the threads; no slot
                // keeps one, so the buffers are as many as the texts waiting.
                text.clear();
                if (spare.size() < kSpareBuffers) spare.push_back(std::move(text));
                text = std::move(slot.text);
                slot.ready = false;
                lastRunBytes = text.size();
                handedOn = r + 1;
            }
            // One run more may start.
            slotFreed.notify_one();
            if (!emit(text, std::min(count, (r + 1) * runLength))) {
                const std::lock_guard lock(mutex);
                stopped = true;
                slotFreed.notify_all();
                return false;
            }
        }
        return true;
    }

    const std::size_t count, runLength, runCount;
    std::vector<Slot> slots;
    std::vector<std::string> spare;
    const ComputePoint& compute;
    std::mutex mutex;
    std::condition_variable slotFreed, runReady;
    std::size_t nextRun = 0, handedOn = 0, lastRunBytes = 0;
    bool stopped = false;
};

}  // namespace

bool runPointsInOrder(std::size_t count, int jobs, const ComputePoint& compute,
                      const EmitPoints& emit) {
    if (count == 0) return true;
    return OrderedRuns(count, std::max(jobs, 1), compute).run(std::max(jobs, 1), emit);
}
