#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "design/design_run.h"
#include "sweep/sweep_grid.h"

// What the plot of a sweep keeps of its points, taken as they are computed
// (from any thread, in any order) and bounded whatever the size of the
// sweep: the first kMostCurves curves (one for each combination of the
// values of the keys after the first), and of each, per panel, buckets
// along the first key's values in increasing order. A curve of few points
// keeps each in a bucket of its own; a longer one is thinned to buckets
// that keep their least and greatest value, so that its extremes stay.
class SweepPlotPoints {
public:
    static constexpr std::size_t kMostCurves = 1000;
    // The points a panel draws of one curve, and of all.
    static constexpr std::size_t kMostCurvePoints = 2000;
    static constexpr std::size_t kMostPanelPoints = 20000;

    struct Bucket {
        // The first key's value indexes of the least and the greatest value.
        std::uint32_t low = 0, high = 0;
        double lowValue = INFINITY, highValue = -INFINITY;
        bool shown = false;        // a point ran through all seven stages to a finite value
        bool gap = false;          // a point did not
        bool lowConverged = true;  // the surfaces of the least value's design agree
    };

    explicit SweepPlotPoints(const SweepGrid& grid);
    // Takes the point's figures of the summary plotted (their effects' mean).
    void add(std::size_t point, const DesignRun& run);

    std::size_t curves() const { return curves_; }
    // Whether a point shown did not converge.
    bool anyUnconverged() const { return unconverged_; }
    std::size_t buckets() const { return buckets_; }
    // Whether a bucket may hold more than one point.
    bool thinned() const { return buckets_ < values_; }
    const Bucket& bucket(std::size_t panel, std::size_t curve, std::size_t b) const {
        return kept_[(panel * curves_ + curve) * buckets_ + b];
    }
    // The position of the first key's value i among its values in
    // increasing order (equal values in their order).
    std::size_t rankOf(std::size_t i) const {
        return !rank_.empty() ? rank_[i] : falling_ ? values_ - 1 - i : i;
    }
    // The least and the greatest of the first key's values.
    double firstKeyLeast() const { return least_; }
    double firstKeyGreatest() const { return greatest_; }

private:
    std::size_t values_, groups_, curves_, buckets_;
    double least_ = 0, greatest_ = 0;
    bool falling_ = false;             // each value is less than the one before
    std::vector<std::uint32_t> rank_;  // empty when the values do not decrease, or all fall
    std::vector<Bucket> kept_;
    bool unconverged_ = false;
    std::mutex mutex_;
};
