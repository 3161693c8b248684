#include "outputs/sweep_plot_points.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Per panel, the summary's figure plotted there, the mean of its effects.
bool plotted(const DesignRun& run, std::array<double, kPlotPanels>& value) {
    if (!run.summary) return false;
    for (const SummaryFigure& f : summaryFigures()) {
        if (f.plotPanel == 0) continue;
        double sum = 0;
        for (int k = 0; k < f.effects; ++k) sum += f.value(*run.summary, k);
        value[static_cast<std::size_t>(f.plotPanel - 1)] = sum / f.effects;
    }
    return true;
}

}  // namespace

SweepPlotPoints::SweepPlotPoints(const SweepGrid& grid)
    : values_(grid.axes.front().count()), groups_(grid.pointCount / values_) {
    curves_ = std::min(groups_, kMostCurves);
    const std::size_t most = std::min(kMostCurvePoints, kMostPanelPoints / curves_);
    // A thinned bucket keeps two points.
    buckets_ = values_ <= most ? values_ : std::max<std::size_t>(1, most / 2);
    const SweepAxis& first = grid.axes.front();
    bool sorted = true;
    falling_ = values_ > 1;
    double before = first.value(0);
    least_ = greatest_ = before;
    for (std::size_t i = 1; i < values_; ++i) {
        const double v = first.value(i);
        sorted = sorted && !(v < before);
        falling_ = falling_ && v < before;
        // The first of equal least values and the last of equal greatest.
        if (v < least_) least_ = v;
        if (!(v < greatest_)) greatest_ = v;
        before = v;
    }
    if (!sorted && !falling_) {
        std::vector<std::uint32_t> order(values_);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t i, std::uint32_t j) {
            return first.value(i) < first.value(j);
        });
        rank_.resize(values_);
        for (std::size_t r = 0; r < values_; ++r) rank_[order[r]] = static_cast<std::uint32_t>(r);
    }
    kept_.resize(static_cast<std::size_t>(kPlotPanels) * curves_ * buckets_);
}

void SweepPlotPoints::add(std::size_t point, const DesignRun& run) {
    const std::size_t curve = point % groups_, i = point / groups_;
    if (curve >= curves_) return;
    std::array<double, kPlotPanels> value{};
    const bool shown = plotted(run, value);
    const std::size_t rank = rankOf(i);
    const std::size_t b = rank * buckets_ / values_;
    const auto index = static_cast<std::uint32_t>(i);
    const bool converged = run.converged.value_or(true);
    const std::lock_guard<std::mutex> lock(mutex_);
    unconverged_ = unconverged_ || (shown && !converged);
    for (std::size_t panel = 0; panel < value.size(); ++panel) {
        Bucket& k = kept_[(panel * curves_ + curve) * buckets_ + b];
        const double v = value[panel];
        if (!shown || !std::isfinite(v)) {
            k.gap = true;
            continue;
        }
        // Of equal values, the first in increasing order of the first key's.
        if (!k.shown || v < k.lowValue || (v == k.lowValue && rank < rankOf(k.low))) {
            k.low = index;
            k.lowValue = v;
            k.lowConverged = converged;
        }
        if (!k.shown || v > k.highValue || (v == k.highValue && rank < rankOf(k.high))) {
            k.high = index;
            k.highValue = v;
        }
        k.shown = true;
    }
}
