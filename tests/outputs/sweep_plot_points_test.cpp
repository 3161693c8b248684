#include "outputs/sweep_plot_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// A grid of one axis, or two with the second's values as curves.
SweepGrid grid(std::size_t values, std::size_t curves) {
    SweepGrid g;
    for (const std::size_t n : {values, curves}) {
        SweepAxis a;
        for (std::size_t i = 0; i < n; ++i) a.list.push_back(static_cast<double>(i));
        g.axes.push_back(a);
    }
    g.pointCount = values * curves;
    return g;
}

// A run whose every plotted figure is value (the tube count among them).
DesignRun runOf(double value) {
    DesignRun run;
    DesignSummary s{};
    s.evaporatedWater = s.heatingSteamFlow = s.steamEconomy = s.feedHeat = s.feedSteamFlow =
        s.totalSteamFlow = s.totalSteamEconomy = s.designSurface = s.surfaceSpread = s.tubeCount =
            s.wholeTubeCount = value;
    s.surface = {value, value, value};
    run.summary = s;
    return run;
}

TEST(SweepPlotPoints, ALongCurveIsThinnedToItsBucketsKeepingTheExtremes) {
    constexpr std::size_t kValues = 100'000;
    const SweepGrid g = grid(kValues, 1);
    SweepPlotPoints points(g);
    ASSERT_TRUE(points.thinned());
    ASSERT_LE(2 * points.buckets(), SweepPlotPoints::kMostCurvePoints);
    for (std::size_t i = kValues; i-- > 0;)
        points.add(i, i == 777 ? DesignRun{} : runOf(i == 1234 ? 1e6 : i == 5678 ? -1e6 : 1));
    double lo = INFINITY, hi = -INFINITY;
    std::size_t gaps = 0;
    for (std::size_t b = 0; b < points.buckets(); ++b) {
        const SweepPlotPoints::Bucket& k = points.bucket(0, 0, b);
        ASSERT_TRUE(k.shown);
        lo = std::min(lo, k.lowValue);
        hi = std::max(hi, k.highValue);
        gaps += k.gap ? 1 : 0;
        if (k.highValue == 1e6) {
            EXPECT_EQ(k.high, 1234u);
        }
        if (k.lowValue == -1e6) {
            EXPECT_EQ(k.low, 5678u);
        }
    }
    EXPECT_EQ(lo, -1e6);
    EXPECT_EQ(hi, 1e6);
    EXPECT_EQ(gaps, 1u) << "the point that did not run through";
}

TEST(SweepPlotPoints, RanksAreTheFirstKeysValuesInIncreasingOrderEqualOnesInTheirOrder) {
    const struct {
        std::vector<double> values;
        std::vector<std::size_t> ranks;
    } cases[] = {
        {{1, 2, 3}, {0, 1, 2}},         {{3, 2, 1}, {2, 1, 0}}, {{3, 2, 2, 1}, {3, 1, 2, 0}},
        {{2, 1, 2}, {1, 0, 2}},         {{1, 1, 1}, {0, 1, 2}}, {{5}, {0}},
        {{0.5, -1, -1e300}, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        SweepGrid g;
        g.axes.emplace_back().list = c.values;
        g.pointCount = c.values.size();
        const SweepPlotPoints points(g);
        std::vector<std::size_t> ranks;
        for (std::size_t i = 0; i < c.values.size(); ++i) ranks.push_back(points.rankOf(i));
        EXPECT_EQ(ranks, c.ranks) << ::testing::PrintToString(c.values);
        EXPECT_EQ(points.firstKeyLeast(), *std::min_element(c.values.begin(), c.values.end()));
        EXPECT_EQ(points.firstKeyGreatest(), *std::max_element(c.values.begin(), c.values.end()));
    }
}

TEST(SweepPlotPoints, FewPointsAreKeptEachAndManyCurvesBoundedInAll) {
    const SweepPlotPoints few(grid(50, 20));
    EXPECT_FALSE(few.thinned());
    EXPECT_EQ(few.buckets(), 50u);
    EXPECT_EQ(few.curves(), 20u);

    const SweepPlotPoints many(grid(2, 500'000));
    EXPECT_EQ(many.curves(), SweepPlotPoints::kMostCurves);
    EXPECT_LE(many.curves() * many.buckets() * 2, SweepPlotPoints::kMostPanelPoints);
}

}  // namespace
