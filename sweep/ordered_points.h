#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Points go to the threads in runs of consecutive points, of at most
// kLongestRun points and about kRunBytes of text at the size of the texts
// computed so far.
inline constexpr std::size_t kLongestRun = 64;
inline constexpr std::size_t kRunBytes = std::size_t{32} << 10;
// Up to kWaitingRunsPerThread runs per thread may be started ahead of the
// one handed on next, while the buffers of the runs waiting stay under about
// kWaitingBytes (one run per thread may always be under way): enough that a
// thread or the caller descheduled for a time slice or two stalls no other.
inline constexpr std::size_t kWaitingRunsPerThread = 32;
inline constexpr std::size_t kWaitingBytes = std::size_t{4} << 20;

// Computes the points 0 .. count-1 on jobs threads and hands their texts on
// in the order of the points, as soon as each is next in turn, whatever
// thread finished it first; the same texts come out whatever jobs is.
//
// compute(point, worker, out) appends the text of a point to out, on one of
// the threads (worker 0 .. jobs-1 names it, for state of its own), in the
// runs and within the window above, so that memory stays bounded however
// many points there are; the bound holds from the first run a thread
// completes. Each thread starts with every floating-point exception masked
// and the flags clear. Before the threads start, malloc's mapping and trim
// thresholds are set to glibc's defaults, fixed, for the rest of the process.
//
// emit(text, done) receives the texts of consecutive points, in order, on
// whichever of the threads finished the run next in turn, one call at a
// time (no thread of its own writes, so that jobs threads keep jobs cores
// busy); done counts the points handed on so far, these included. When it
// returns false no further point is started and the call returns false
// once the threads have stopped. With jobs 1 everything runs on the calling
// thread.
using ComputePoint = std::function<void(std::size_t point, int worker, std::string& out)>;
using EmitPoints = std::function<bool(const std::string& text, std::size_t done)>;
bool runPointsInOrder(std::size_t count, int jobs, const ComputePoint& compute,
                      const EmitPoints& emit);
