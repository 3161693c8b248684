#include "solution/naoh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "solution/solute.h"
#include "steam/saturation.h"

namespace {

using solution::Property;
using solution::Validity;

constexpr double kKPaPerKgfCm2 = 98.0665;

// For pure water the vapour pressure correlation is an Antoine equation of
// its own; it must follow the saturation line of IAPWS-IF97 over the range
// of the fit.
TEST(CausticSodaVaporPressure, ForPureWaterFollowsTheSaturationLine) {
    for (double t = 20; t <= 200; t += 10) {
        const std::optional<double> p = steam::saturationPressure(t);
        ASSERT_TRUE(p.has_value());
        const double expected = *p * kKPaPerKgfCm2;
        EXPECT_LE(std::fabs(solution::naoh::vaporPressure(0, t) / expected - 1), 0.01)
            << t << " deg C: " << solution::naoh::vaporPressure(0, t) << " against " << expected;
    }
}

TEST(CausticSodaVaporPressure, TheBoilingTemperatureIsWhereThePressureIsReached) {
    for (double c = 0; c <= 75; c += 5) {
        for (const double p : {10.0, 50.0, 101.325, 300.0}) {
            const double t = solution::naoh::boilingTemperature(c, p);
            EXPECT_NEAR(solution::naoh::vaporPressure(c, t) / p, 1, 1e-12)
                << c << " %, " << p << " kPa: " << t << " deg C";
        }
    }
}

// Dissolved NaOH lowers the vapour pressure: the depression is zero for
// water, grows with the concentration and does not depend on the temperature
// argument.
TEST(CausticSodaDepression, IsZeroForWaterAndGrowsWithTheConcentration) {
    const solution::Value water =
        solution::evaluate(solution::kCausticSoda, Property::normalDepression, 0, 20);
    ASSERT_EQ(water.validity, Validity::inRange);
    EXPECT_EQ(water.value, 0);
    double previous = 0;
    for (double c = 1; c <= 75; c += 1) {
        const solution::Value v =
            solution::evaluate(solution::kCausticSoda, Property::normalDepression, c, 20);
        ASSERT_EQ(v.validity, Validity::inRange) << c;
        EXPECT_GT(v.value, previous) << c << " %";
        previous = v.value;
        const solution::Value other =
            solution::evaluate(solution::kCausticSoda, Property::normalDepression, c, 150);
        EXPECT_EQ(other.value, v.value) << c << " %";
    }
}

// Dissolved NaOH lowers the heat capacity below water's at every point of the
// fitted range, the more the higher the concentration.
TEST(CausticSodaHeatCapacity, FallsWithTheConcentration) {
    for (double t = 4; t <= 120; t += 8) {
        const solution::Value water =
            solution::evaluate(solution::kCausticSoda, Property::heatCapacity, 0, t);
        ASSERT_EQ(water.validity, Validity::inRange);
        double previous = water.value;
        for (double c = 2; c <= 30; c += 2) {
            const solution::Value v =
                solution::evaluate(solution::kCausticSoda, Property::heatCapacity, c, t);
            ASSERT_EQ(v.validity, Validity::inRange) << c << " %, " << t << " deg C";
            EXPECT_LT(v.value, previous) << c << " %, " << t << " deg C";
            previous = v.value;
        }
    }
}

}  // namespace
