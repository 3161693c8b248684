#include "sweep/ordered_points.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "core/fp_env.h"

namespace {

// A run of consecutive points is as long as makes about 16 runs per thread,
// at most kLongestRun points, and at most about kRunBytes of text at the
// bytes per point of the runs computed so far (a JSON document is some eight
// times a CSV row); one point until a run has been computed.
constexpr std::size_t kRunsPerThread = 16;
// Buffers kept for reuse once their texts are handed on, per thread; any
// more are freed.
constexpr std::size_t kSpareBuffersPerThread = 1;

// glibc's default mapping and trim thresholds.
constexpr int kMallocThreshold = 128 << 10;

class OrderedRuns {
public:
    OrderedRuns(std::size_t points, int threads, const ComputePoint& computePoint)
        : count(points),
          jobs(static_cast<std::size_t>(threads)),
          longestRun(std::clamp<std::size_t>(points / (jobs * kRunsPerThread), 1, kLongestRun)),
          slots(jobs * kWaitingRunsPerThread),
          compute(computePoint) {}

    bool run(const EmitPoints& emit) {
        if (jobs == 1) {
            std::string text;
            for (std::size_t begin = 0; begin < count; begin += longestRun) {
                const std::size_t end = std::min(count, begin + longestRun);
                text.clear();
                for (std::size_t p = begin; p < end; ++p) compute(p, 0, text);
                if (!emit(text, end)) return false;
            }
            return true;
        }
        // Once a large mapped block is freed (a long list of swept values
        // as it grew), glibc raises its mapping threshold to that block's size
        // and its trim threshold to twice that, so that the threads' arenas
        // would keep up to that much of what they free each. Both stay at
        // their defaults, fixed, while the threads run.
        mallopt(M_MMAP_THRESHOLD, kMallocThreshold);
        mallopt(M_TRIM_THRESHOLD, kMallocThreshold);
        std::vector<std::thread> threads;
        for (std::size_t w = 0; w < jobs; ++w)
            threads.emplace_back([this, w, &emit] { work(static_cast<int>(w), emit); });
        for (std::thread& t : threads) t.join();
        return !stopped;
    }

private:
    struct Slot {
        std::string text;
        std::size_t end = 0;  // the point after the run's last
        bool ready = false;
    };

    // Under the lock: whether a thread may start the next run.
    bool mayStart() const {
        const std::size_t waiting = nextRun - handedOn;
        return waiting < slots.size() &&
               (waiting < jobs || waiting * largestBuffer < kWaitingBytes);
    }

    // Under the lock, with points left: the length of the next run.
    std::size_t nextRunLength() const {
        const std::size_t byBytes = pointBytes == 0 ? 1 : kRunBytes / pointBytes;
        return std::min(count - nextPoint, std::clamp<std::size_t>(byBytes, 1, longestRun));
    }

    void work(int worker, const EmitPoints& emit) {
        maskAllFpExceptions();
        clearFpFlags();
        std::string text;
        std::unique_lock lock(mutex);
        while (true) {
            slotFreed.wait(lock, [&] { return stopped || nextPoint == count || mayStart(); });
            if (stopped || nextPoint == count) return;
            const std::size_t r = nextRun++;
            const std::size_t begin = nextPoint, points = nextRunLength();
            nextPoint += points;
            const std::size_t end = nextPoint;
            // Room for the run at the bytes per point so far, rather than
            // twice as much from growing by doubling.
            const std::size_t room = points * pointBytes;
            // The threads waiting for a slot have nothing left to take.
            if (nextPoint == count) slotFreed.notify_all();
            lock.unlock();
            text.reserve(room);
            for (std::size_t p = begin; p < end; ++p) compute(p, worker, text);
            lock.lock();
            // What this run needed bounds the runs started from now on.
            pointBytes = std::max(pointBytes, (text.size() + points - 1) / points);
            largestBuffer = std::max(largestBuffer, text.capacity());
            Slot& slot = slots[r % slots.size()];
            slot.text = std::move(text);
            slot.end = end;
            slot.ready = true;
            // A buffer the caller is done with, if one is spare.
            text.clear();
            if (!spare.empty()) {
                text = std::move(spare.back());
                spare.pop_back();
            }
            handOn(lock, emit);
        }
    }

    // Under the lock: unless a thread is handing runs on, hands on every run
    // that is next in turn and done, the lock released while emit writes it.
    // No thread of its own does it, so that jobs threads keep jobs cores busy.
    void handOn(std::unique_lock<std::mutex>& lock, const EmitPoints& emit) {
        if (handing) return;
        handing = true;
        std::string out;
        while (!stopped) {
            Slot& slot = slots[handedOn % slots.size()];
            if (!slot.ready) break;
            out = std::move(slot.text);
            const std::size_t done = slot.end;
            slot.ready = false;
            ++handedOn;
            // One run more may start.
            slotFreed.notify_one();
            lock.unlock();
            const bool written = emit(out, done);
            // What emit raised is not this thread's next point's.
            clearFpFlags();
            lock.lock();
            // The buffer handed on goes back to the threads, or is freed; no
            // slot keeps one, so the buffers are as many as the texts waiting
            // and the spare ones.
            out.clear();
            if (spare.size() < jobs * kSpareBuffersPerThread)
                spare.push_back(std::move(out));
            else
                std::string().swap(out);
            if (!written) {
                stopped = true;
                slotFreed.notify_all();
            }
        }
        handing = false;
    }

    const std::size_t count, jobs, longestRun;
    std::vector<Slot> slots;
    std::vector<std::string> spare;
    const ComputePoint& compute;
    std::mutex mutex;
    std::condition_variable slotFreed;
    std::size_t nextPoint = 0, nextRun = 0, handedOn = 0;
    std::size_t pointBytes = 0, largestBuffer = 0;
    bool stopped = false, handing = false;
};

}  // namespace

bool runPointsInOrder(std::size_t count, int jobs, const ComputePoint& compute,
                      const EmitPoints& emit) {
    if (count == 0) return true;
    return OrderedRuns(count, std::max(jobs, 1), compute).run(emit);
}
