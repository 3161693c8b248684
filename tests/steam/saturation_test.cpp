#include "steam/saturation.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// One row of the independent table (scripts/steam_reference.py).
struct Reference {
    double t, p, liquidDensity, vaporDensity, liquidEnthalpy, vaporEnthalpy, vaporizationHeat;
};

const Reference kReference[] = {
#include "saturation_reference.inc"
};

// Every function of the temperature, with its column of the table.
const struct {
    const char* name;
    std::optional<double> (*of)(double tC);
    double Reference::*column;
} kOfTemperature[] = {
    {"saturationPressure", steam::saturationPressure, &Reference::p},
    {"liquidDensity", steam::liquidDensity, &Reference::liquidDensity},
    {"vaporDensity", steam::vaporDensity, &Reference::vaporDensity},
    {"liquidEnthalpy", steam::liquidEnthalpy, &Reference::liquidEnthalpy},
    {"vaporEnthalpy", steam::vaporEnthalpy, &Reference::vaporEnthalpy},
    {"vaporizationHeat", steam::vaporizationHeat, &Reference::vaporizationHeat},
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const double kTempsOutside[] = {std::nextafter(steam::kMinTemp, -kInf),
                                std::nextafter(steam::kMaxTemp, kInf),
                                -273.15,
                                0,
                                374,
                                1e300,
                                -kInf,
                                kInf,
                                kNaN};
const double kPressuresOutside[] = {std::nextafter(steam::kMinPressure, 0),
                                    std::nextafter(steam::kMaxPressure, kInf),
                                    0,
                                    -1,
                                    225,
                                    -kInf,
                                    kInf,
                                    kNaN};

TEST(Saturation, AgreesWithTheIndependentTableToOnePartIn1e8) {
    ASSERT_EQ(kReference[0].t, steam::kMinTemp);
    ASSERT_EQ(std::size(kReference), 101U);
    ASSERT_EQ(kReference[100].t, steam::kMaxTemp);
    for (const Reference& row : kReference) {
        for (const auto& f : kOfTemperature) {
            SCOPED_TRACE(testing::Message() << f.name << "(" << row.t << ")");
            const std::optional<double> value = f.of(row.t);
            ASSERT_TRUE(value.has_value());
            const double expected = row.*f.column;
            EXPECT_LE(std::fabs(*value - expected), 1e-8 * std::fabs(expected))
                << *value << " against " << expected;
        }
        const std::optional<double> t = steam::saturationTemperature(row.p);
        ASSERT_TRUE(t.has_value()) << row.p;
        EXPECT_NEAR(*t, row.t, 1e-9) << "saturationTemperature(" << row.p << ")";
    }
}

TEST(Saturation, TheTemperatureOfTheSaturationPressureIsTheTemperature) {
    for (int k = 0; k <= 3500; ++k) {
        const double t = steam::kMinTemp + (steam::kMaxTemp - steam::kMinTemp) * k / 3500;
        const std::optional<double> back =
            steam::saturationTemperature(*steam::saturationPressure(t));
        ASSERT_TRUE(back.has_value()) << t;
        EXPECT_NEAR(*back, t, 1e-9);
    }
}

TEST(Saturation, ThePressureRangeIsTheSaturationPressureOfTheTemperatureRange) {
    EXPECT_EQ(steam::saturationPressure(steam::kMinTemp), steam::kMinPressure);
    EXPECT_EQ(steam::saturationPressure(steam::kMaxTemp), steam::kMaxPressure);
    EXPECT_EQ(steam::saturationTemperature(steam::kMinPressure), steam::kMinTemp);
    EXPECT_NEAR(*steam::saturationTemperature(steam::kMaxPressure), steam::kMaxTemp, 1e-9);
    EXPECT_LE(*steam::saturationTemperature(steam::kMaxPressure), steam::kMaxTemp);
}

TEST(Saturation, OutsideTheRangeOrNaNEveryFunctionHasNoValue) {
    for (double t : kTempsOutside)
        for (const auto& f : kOfTemperature)
            EXPECT_FALSE(f.of(t).has_value()) << f.name << "(" << t << ")";
    for (double p : kPressuresOutside)
        EXPECT_FALSE(steam::saturationTemperature(p).has_value()) << p;
}

TEST(Saturation, RaisesNoFloatingPointExceptionButInexact) {
    const int exceptions = FE_ALL_EXCEPT & ~FE_INEXACT;
    const auto expectNone = [&](const char* name, double x) {
        EXPECT_EQ(std::fetestexcept(exceptions), 0) << name << "(" << x << ")";
        std::feclearexcept(FE_ALL_EXCEPT);
    };
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const Reference& row : kReference) {
        for (const auto& f : kOfTemperature) {
            (void)f.of(row.t);
            expectNone(f.name, row.t);
        }
        (void)steam::saturationTemperature(row.p);
        expectNone("saturationTemperature", row.p);
    }
    for (double t : kTempsOutside) {
        for (const auto& f : kOfTemperature) {
            (void)f.of(t);
            expectNone(f.name, t);
        }
    }
    for (double p : kPressuresOutside) {
        (void)steam::saturationTemperature(p);
        expectNone("saturationTemperature", p);
    }
}

}  // namespace
