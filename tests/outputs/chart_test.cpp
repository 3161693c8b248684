#include "outputs/chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Chart, ANiceScaleCoversItsValuesWithAboutFiveRoundTicks) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double lo, hi;
        bool fromZero;
        double scaleLo, scaleHi, step;
    } cases[] = {
        {20, 40, false, 20, 40, 5},
        {46.5, 47.25, false, 46.4, 47.4, 0.2},
        {1259.6, 2519.2, false, 1000, 3000, 500},
        {3.11, 3.97, true, 0, 4, 1},
        {-0.5, 0.5, false, -0.6, 0.6, 0.2},
        {100, 100, true, 0, 100, 20},
        // A flat range is widened by 5 % of its value, or from zero by 5 % of 1.
        {100, 100, false, 94, 106, 2},
        {0, 0, true, 0, 0.05, 0.01},
        // Nothing finite to show: 0 to 1.
        {kInf, -kInf, false, 0, 1, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi << (c.fromZero ? " from 0" : ""));
        const chart::Scale s = chart::niceScale(c.lo, c.hi, 300, 100, c.fromZero);
        EXPECT_DOUBLE_EQ(s.step, c.step);
        EXPECT_NEAR(s.lo, c.scaleLo, c.step * 1e-9);
        EXPECT_NEAR(s.hi, c.scaleHi, c.step * 1e-9);
        EXPECT_DOUBLE_EQ(s.at(s.lo), 300);
        EXPECT_DOUBLE_EQ(s.at(s.hi), 100);
    }
}

}  // namespace
