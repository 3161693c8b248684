#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Computes the points 0 .. count-1 on jobs threads and hands their texts on
// in the order of the points, as soon as each is next in turn, whatever
// thread finished it first; the same texts come out whatever jobs is.
//
// compute(point, worker, out) appends the text of a point to out, on one of
// the threads (worker 0 .. jobs-1 names it, for state of its own). Points
// go to the threads in runs of consecutive points, of at most 16 points and
// about 16 KiB of text at the size of the texts computed so far. Up to 32
// runs per thread may be started ahead of the one handed on next, while the
// buffers of the runs waiting stay under about 4 MiB (one run per thread may
// always be under way), so that a thread or the caller descheduled for a while
// stalls no other and memory stays bounded however many points there are;
// the bound holds from the first run a thread completes. Each thread starts
// with every floating-point exception masked and the flags clear. Before the
// threads start, malloc's mapping and trim thresholds are set to glibc's
// defaults, fixed, for the rest of the process.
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
