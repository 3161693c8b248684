#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, TheShortestTextReadsBackAndNamesNonFiniteValues) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10000, "10000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.3, "0.3"},
        {1e-5, "1e-05"},
        {-2.5, "-2.5"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortestText(c.value), c.text);
}

TEST(NumberText, TypedAndPercentTextsHaveSixAndThreeSignificantDigits) {
    EXPECT_EQ(numberText(6666.666666666667), "6666.67");
    EXPECT_EQ(numberText(1e-5), "1e-05");
    EXPECT_EQ(numberText(2088095.4), "2.0881e+06");
    EXPECT_EQ(percentText(0.015999799786308885), "1.6");
    EXPECT_EQ(percentText(0.17003154984719943), "17");
}

TEST(NumberText, AWholeNumberIsAllOfTheTextAndLeavesTheValueAloneOtherwise) {
    const struct {
        const char* text;
        bool whole;
        double value;
    } cases[] = {
        {"2.5", true, 2.5}, {"-1e3", true, -1000}, {"inf", true, HUGE_VAL},
        {" 2", false, 7},   {"2 ", false, 7},      {"+2", false, 7},
        {"2,5", false, 7},  {"", false, 7},        {"1e400", false, 7},
    };
    for (const auto& c : cases) {
        double v = 7;
        EXPECT_EQ(readWholeNumber(c.text, v), c.whole) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    double finite = 7;
    EXPECT_FALSE(readFiniteNumber("inf", finite));
    EXPECT_EQ(finite, 7);
    int jobs = 0;
    EXPECT_FALSE(readWholeNumber("1.5", jobs));
    EXPECT_FALSE(readWholeNumber("99999999999", jobs));
    EXPECT_TRUE(readWholeNumber("15", jobs));
    EXPECT_EQ(jobs, 15);
}

}  // namespace
