#include "solution/solute.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <string_view>

#include "solution/solutes.h"

namespace {

using solution::Property;
using solution::Validity;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool inside(const solution::Range& inner, const solution::Range& outer, bool temperature) {
    return inner.minConc >= outer.minConc && inner.maxConc <= outer.maxConc &&
           inner.minConc <= inner.maxConc &&
           (!temperature || (inner.minTemp >= outer.minTemp && inner.maxTemp <= outer.maxTemp &&
                             inner.minTemp <= inner.maxTemp));
}

TEST(Solutes, AreListedOnceEachAndFoundByTheirKeys) {
    std::set<std::string_view> keys;
    for (const solution::Solute* s : solution::allSolutes()) {
        EXPECT_TRUE(keys.insert(s->key).second) << s->key;
        EXPECT_EQ(solution::findSolute(s->key), s);
        EXPECT_FALSE(s->title.empty()) << s->key;
    }
    EXPECT_EQ(keys, (std::set<std::string_view>{"NaOH", "NaCl", "sucrose"}));
    EXPECT_EQ(solution::findSolute("naoh"), nullptr);
    EXPECT_EQ(solution::findSolute(""), nullptr);
}

// Each entry holds the correlation of its own property with a source and a
// validated range inside its limit, or a reason for its absence.
TEST(Solutes, EachPropertyHasItsCorrelationOrTheReasonForNone) {
    for (const solution::Solute* s : solution::allSolutes()) {
        for (const Property p : solution::kProperties) {
            SCOPED_TRACE(testing::Message() << s->key << " " << solution::propertyKey(p));
            const solution::Entry& e = s->entry(p);
            if (e.correlation == nullptr) {
                EXPECT_FALSE(e.absentReason.empty());
                continue;
            }
            EXPECT_TRUE(e.absentReason.empty());
            EXPECT_EQ(e.correlation->property, p);
            EXPECT_FALSE(e.correlation->source.empty());
            EXPECT_FALSE(e.correlation->accuracy.empty());
            EXPECT_TRUE(inside(e.correlation->validated, e.correlation->limit,
                               e.correlation->usesTemperature));
        }
    }
}

TEST(Solutes, EveryPropertyHasAKeyAndAUnit) {
    std::set<std::string_view> keys;
    for (const Property p : solution::kProperties) {
        EXPECT_TRUE(keys.insert(solution::propertyKey(p)).second);
        EXPECT_FALSE(solution::propertyUnit(p).empty());
    }
    EXPECT_EQ(keys.size(), solution::kPropertyCount);
}

const solution::Solute& naoh() { return *solution::findSolute("NaOH"); }

// The three answers of an evaluation and their reasons.
TEST(Evaluate, TellsInRangeExtrapolatedAndRefused) {
    const struct {
        Property property;
        double conc, temp;
        Validity validity;
        std::string_view reason;  // a part of it
    } cases[] = {
        {Property::density, 20, 60, Validity::inRange, ""},
        {Property::density, 20, 150, Validity::extrapolated, "temperature is outside"},
        {Property::density, 55, 60, Validity::extrapolated, "concentration is outside"},
        {Property::density, 55, 150, Validity::extrapolated, "concentration is outside"},
        {Property::density, -1, 60, Validity::refused, "concentration is beyond"},
        {Property::density, 101, 60, Validity::refused, "concentration is beyond"},
        {Property::density, 20, 0, Validity::refused, "temperature is beyond"},
        {Property::density, 20, 351, Validity::refused, "temperature is beyond"},
        {Property::density, kNaN, 60, Validity::refused, "concentration is beyond"},
        {Property::density, 20, kNaN, Validity::refused, "temperature is beyond"},
        {Property::viscosity, 20, -kInf, Validity::refused, "temperature is beyond"},
        {Property::heatCapacity, kInf, 60, Validity::refused, "concentration is beyond"},
        {Property::normalDepression, 40, kNaN, Validity::inRange, ""},
        {Property::normalDepression, 80, 0, Validity::extrapolated, "concentration is outside"},
        {Property::normalDepression, 100, 0, Validity::refused, "concentration is beyond"},
        {Property::surfaceTension, 20, 60, Validity::refused, "surface tension"},
        {Property::thermalConductivity, 20, 60, Validity::refused, "thermal conductivity"},
        {Property::dissolutionHeat, 20, 60, Validity::refused, "heat of dissolution"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << solution::propertyKey(c.property) << " at " << c.conc
                                        << " %, " << c.temp << " deg C");
        const solution::Value v = solution::evaluate(naoh(), c.property, c.conc, c.temp);
        EXPECT_EQ(v.validity, c.validity);
        if (c.validity == Validity::inRange) {
            EXPECT_TRUE(v.reason.empty()) << v.reason;
        } else {
            EXPECT_NE(v.reason.find(c.reason), std::string_view::npos) << v.reason;
        }
        EXPECT_EQ(std::isnan(v.value), c.validity == Validity::refused) << v.value;
        EXPECT_EQ(v.correlation, naoh().entry(c.property).correlation);
    }
}

// Over a grid across and beyond every limit, with the exceptions' flags
// cleared before: an evaluation raises no invalid operation, division by
// zero or overflow, and gives a finite positive value or refuses.
TEST(Evaluate, RaisesNoFloatingPointExceptionAnywhere) {
    const double concs[] = {-kInf, -1, 0, 1e-300, 0.5, 9.5, 30, 50, 75, 99, 99.99, 100, 150, kNaN};
    const double temps[] = {-kInf, -300, 0, 0.01, 4, 20, 100, 150, 200, 350, 400, kInf, kNaN};
    for (const solution::Solute* s : solution::allSolutes()) {
        for (const Property p : solution::kProperties) {
            for (const double c : concs) {
                for (const double t : temps) {
                    std::feclearexcept(FE_ALL_EXCEPT);
                    const solution::Value v = solution::evaluate(*s, p, c, t);
                    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
                    EXPECT_EQ(raised, 0) << s->key << " " << solution::propertyKey(p) << " at " << c
                                         << " %, " << t << " deg C";
                    if (v.validity != Validity::refused) {
                        EXPECT_TRUE(std::isfinite(v.value));
                        EXPECT_GE(v.value, 0);
                    }
                }
            }
        }
    }
}

}  // namespace
