#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// What std::to_chars(first, last, value) writes: the reference that
// shortestText, appendShortestText and roundTripText must match byte for
// byte (but that shortestText drops a not-a-number's sign).
std::string toCharsText(double value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// The first few values whose texts differ from std::to_chars', and how many:
// appended after other text, and as roundTripText and shortestText give it.
std::string shortestMismatches(const std::vector<double>& values) {
    std::string report;
    int wrong = 0;
    std::string appended;
    for (const double v : values) {
        char reference[64];
        const auto r = std::to_chars(reference, reference + sizeof reference, v);
        const std::string_view expected(reference, static_cast<std::size_t>(r.ptr - reference));
        const std::string_view shortest = std::isnan(v) ? "nan" : expected;
        appended = "row,";
        appendShortestText(appended, v);
        if (std::string_view(appended).substr(4) == shortest && roundTripText(v) == expected &&
            shortestText(v) == shortest)
            continue;
        if (++wrong <= 10) {
            char bits[32];
            std::snprintf(bits, sizeof bits, "%a", v);
            report += std::string(bits) + ": " + roundTripText(v) + " / " + appended +
                      ", to_chars " + std::string(expected) + "\n";
        }
    }
    return wrong == 0 ? "" : std::to_string(wrong) + " wrong\n" + report;
}

// Edge cases with the text std::to_chars writes for each (the table also
// checks that reference): fixed notation where it is no longer than
// scientific, fixed on a tie, and the exact digits of a large whole number
// in fixed notation, not its shortest digits followed by zeros.
TEST(NumberText, TheShortestTextIsToCharsAtItsEdges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {-std::numeric_limits<double>::denorm_min(), "-5e-324"},
        {2.225073858507201e-308, "2.225073858507201e-308"},    // the largest subnormal
        {2.2250738585072014e-308, "2.2250738585072014e-308"},  // the smallest normal
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {nan, "nan"},
        {-nan, "-nan"},
        // Large: fixed while no longer than scientific.
        {10000, "10000"},  // a tie with "1e+04"
        {100000, "1e+05"},
        {120000, "120000"},
        {1200000, "1200000"},  // a tie with "1.2e+06"
        {12000000, "1.2e+07"},
        {1234500000, "1234500000"},  // a tie with "1.2345e+09"
        {12345000000, "1.2345e+10"},
        {1e15, "1e+15"},
        {1e16, "1e+16"},
        {1e21, "1e+21"},
        {123456789012345680.0, "123456789012345680"},
        {1.2345678901234567e20, "123456789012345667584"},   // exact, not ...670000
        {1.2345678901234567e21, "1234567890123456774144"},  // a tie with 22 characters
        {1.2345678901234567e22, "1.2345678901234568e+22"},
        // Small: fixed while no longer than scientific.
        {0.001, "0.001"},  // a tie with "1e-03"
        {0.0001, "1e-04"},
        {0.00012, "0.00012"},
        {0.000012, "1.2e-05"},
        {1.2345678901234567e-4, "0.00012345678901234567"},
        {1.2345678901234567e-5, "1.2345678901234568e-05"},
        // Whole numbers up to and beyond 2^53.
        {1, "1"},
        {9007199254740991.0, "9007199254740991"},
        {9007199254740992.0, "9007199254740992"},
        {9007199254740994.0, "9007199254740994"},
        {18014398509481988.0, "18014398509481988"},
        {1152921504606846976.0, "1152921504606846976"},    // 2^60
        {18446744073709551616.0, "18446744073709551616"},  // 2^64
        // Powers of ten and digits ending in zeros.
        {1e22, "1e+22"},
        {1e23, "1e+23"},
        {1e100, "1e+100"},
        {1e-100, "1e-100"},
        {1e-5, "1e-05"},
        {1e308, "1e+308"},
        {1.5e300, "1.5e+300"},
        {2.5e-310, "2.5e-310"},
        {1200, "1200"},
        // Halfway between two shortest candidates: the even one.
        {1445066031059476.25, "1445066031059476.2"},
        {-33121813679161.1875, "-33121813679161.188"},
        // Fractions and negative values.
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {-0.1, "-0.1"},
        {-123456.789, "-123456.789"},
        {-1e-7, "-1e-07"},
        {-9007199254740993.0, "-9007199254740992"},
    };
    std::vector<double> values;
    for (const auto& c : cases) {
        EXPECT_EQ(toCharsText(c.value), c.text) << "the reference itself";
        values.push_back(c.value);
    }
    EXPECT_EQ(shortestMismatches(values), "");
}

// Random bit patterns (every exponent, subnormals, infinities, NaNs of
// either sign), random whole numbers of up to seventeen digits scaled by
// 1e-20 to 1e19, and negative values of the magnitudes the program prints,
// against std::to_chars.
TEST(NumberText, TheShortestTextIsToCharsForRandomValues) {
    std::mt19937_64 random(20261231);
    std::vector<double> values;
    for (int i = 0; i < 150000; ++i) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t digits = random() % 100000000000000000;  // up to 17
        const int exponent = static_cast<int>(random() % 40) - 20;
        values.push_back(static_cast<double>(digits >> (random() % 57)) * std::pow(10.0, exponent));
        values.push_back(-std::pow(10.0, std::uniform_real_distribution<double>(-7, 10)(random)));
    }
    EXPECT_EQ(shortestMismatches(values), "");
}

TEST(NumberText, TypedAndPercentTextsHaveSixAndThreeSignificantDigits) {
    EXPECT_EQ(numberText(6666.666666666667), "6666.67");
    EXPECT_EQ(numberText(1e-5), "1e-05");
    EXPECT_EQ(numberText(2088095.4), "2.0881e+06");
    EXPECT_EQ(percentText(0.015999799786308885), "1.6");
    EXPECT_EQ(percentText(0.17003154984719943), "17");
}

// numberText against printf's "%g" itself, and percentText against its
// "%.3g" of a hundred times the fraction: halfway points of six and three
// digits, carries into a new power of ten, the ends of fixed notation,
// subnormal and extreme values, then random bit patterns and random values
// of up to nine digits.
TEST(NumberText, TheTypedAndPercentTextsArePrintfsG) {
    const auto printfG = [](const char* format, double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, v);
        return std::string(buf);
    };
    std::vector<double> values = {1234565,
                                  1234575,
                                  0.1234565,
                                  999999.5,
                                  9999995,
                                  99999.95,
                                  999999.4,
                                  999999,
                                  1e6,
                                  100000,
                                  0.0001,
                                  0.00001,
                                  0.00009999995,
                                  9.999995e-5,
                                  123456.5,
                                  1e-5,
                                  2.5e-310,
                                  5e-324,
                                  1.7976931348623157e308,
                                  2.2250738585072014e-308,
                                  1,
                                  0.5,
                                  0,
                                  -0.0,
                                  -1234565,
                                  6666.666666666667,
                                  2088095.4,
                                  1e21,
                                  0.01235,
                                  0.012345,
                                  0.0999,
                                  0.09995,
                                  9.995,
                                  0.0000995,
                                  123.5,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20261231);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        const auto digits = static_cast<double>(random() % 1000000000);
        values.push_back(digits * std::pow(10.0, static_cast<int>(random() % 40) - 20));
        values.push_back(static_cast<double>(random() % 2000000) / 2 + 0.5);
    }
    int wrong = 0;
    // assignNumberText keeps the texts it wrote by their values' bits: each
    // value twice, the second from what it kept, the first often where
    // another value's text is kept.
    std::string typed = "a text longer than any number's";
    for (const double v : values) {
        if (numberText(v) != printfG("%g", v) && ++wrong <= 10)
            ADD_FAILURE() << std::hexfloat << v << ": " << numberText(v) << ", not "
                          << printfG("%g", v);
        for (int twice = 0; twice < 2; ++twice) {
            assignNumberText(typed, v);
            if (typed != printfG("%g", v) && ++wrong <= 10)
                ADD_FAILURE() << std::hexfloat << v << " typed: " << typed << ", not "
                              << printfG("%g", v);
        }
        if (percentText(v) != printfG("%.3g", v * 100) && ++wrong <= 10)
            ADD_FAILURE() << std::hexfloat << v << " as a percentage: " << percentText(v)
                          << ", not " << printfG("%.3g", v * 100);
    }
    EXPECT_EQ(wrong, 0);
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
