#include "sweep/range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<double> valuesOf(const Range& range) {
    std::vector<double> values;
    for (std::size_t i = 0; i < range.count; ++i) values.push_back(range.value(i));
    return values;
}

TEST(Range, ValuesRunFromFromByStepAndNeverPassTo) {
    const struct {
        const char* text;
        std::vector<double> values;
    } cases[] = {
        {"20:40:5", {20, 25, 30, 35, 40}},
        {"20:41:5", {20, 25, 30, 35, 40}},
        {"30:30:1", {30}},
        {"40:20:-10", {40, 30, 20}},
        {"-0.5:0.5:0.25", {-0.5, -0.25, 0, 0.25, 0.5}},
        {"0:1:0.1", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
        // A TO within a millionth of a step of the last value is reached,
        // and that value is TO itself.
        {"0:0.9999999999:0.1", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.9999999999}},
        {"100:100.29999999:0.1", {100, 100.1, 100.2, 100.29999999}},
        {"1:0.00000000001:-0.1", {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.00000000001}},
        // A thousandth of a step short is not.
        {"100:100.2999:0.1", {100, 100.1, 100.2}},
        {"0:0.95:0.1", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}},
        // Rounded to the decimals FROM and STEP are written with, not
        // 0.30000000000000004.
        {"0.1:0.3:0.1", {0.1, 0.2, 0.3}},
        {"0.1:0.7:0.1", {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}},
        {"0.3:0.1:-0.1", {0.3, 0.2, 0.1}},
        {"5e-4:1e-3:2.5e-4", {5e-4, 7.5e-4, 1e-3}},
        {"1e4:2e4:5e3", {1e4, 1.5e4, 2e4}},
        // Exponents at and past the ends of an int count without overflow.
        {"0e-2147483648:1:1", {0, 1}},
        {"0e2147483647:2:1", {0, 1, 2}},
        {"0e-99999999999999999999:1:0.5", {0, 0.5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Range range;
        std::string_view badPart;
        EXPECT_EQ(readRange(c.text, 1000, range, badPart), RangeStatus::ok);
        EXPECT_EQ(valuesOf(range), c.values);
    }
}

TEST(Range, BadRangesAreRefusedWithTheFirstFaultAndTheValuesKept) {
    const struct {
        const char* text;
        std::size_t mostValues;
        RangeStatus status;
        const char* badPart;
    } cases[] = {
        {"", 100, RangeStatus::notFromToStep, ""},
        {"1:2", 100, RangeStatus::notFromToStep, ""},
        {"1:2:3:4", 100, RangeStatus::notFromToStep, ""},
        {"a:b", 100, RangeStatus::notFromToStep, ""},
        {"1::1", 100, RangeStatus::notANumber, ""},
        {"1:4o:0", 100, RangeStatus::notANumber, "4o"},
        {"inf:1:1", 100, RangeStatus::notANumber, "inf"},
        {"1:nan:1", 100, RangeStatus::notANumber, "nan"},
        {"1:2:1e999", 100, RangeStatus::notANumber, "1e999"},
        {"+1:2:1", 100, RangeStatus::notANumber, "+1"},
        {" 1:2:1", 100, RangeStatus::notANumber, " 1"},
        {"1:2:0", 100, RangeStatus::zeroStep, ""},
        {"1:2:-0", 1, RangeStatus::zeroStep, ""},
        {"2:1:1", 100, RangeStatus::stepAwayFromTo, ""},
        {"1:2:-0.5", 100, RangeStatus::stepAwayFromTo, ""},
        {"1:10:1", 9, RangeStatus::tooManyValues, ""},
        {"0:1:0.1", 10, RangeStatus::tooManyValues, ""},
        {"0:2000000:1", 1'000'000, RangeStatus::tooManyValues, ""},
        {"-1e308:1e308:1", 1'000'000, RangeStatus::tooManyValues, ""},
        {"0:1:1e-300", 1'000'000, RangeStatus::tooManyValues, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Range range{.from = -1, .count = 7};
        std::string_view badPart;
        EXPECT_EQ(readRange(c.text, c.mostValues, range, badPart), c.status);
        EXPECT_EQ(badPart, c.badPart);
        EXPECT_EQ(range.from, -1);
        EXPECT_EQ(range.count, 7u);
    }
    // The limit itself is allowed.
    Range range;
    std::string_view badPart;
    EXPECT_EQ(readRange("1:10:1", 10, range, badPart), RangeStatus::ok);
    EXPECT_EQ(range.count, 10u);
}

// Value i as the rule has it: FROM + i*STEP written by printf with the
// decimals, read back by strtod, and held to TO.
double ruleValue(const Range& r, std::size_t i) {
    char text[256];
    std::snprintf(text, sizeof text, "%.*f", r.decimals, r.from + static_cast<double>(i) * r.step);
    const double v = std::strtod(text, nullptr);
    return r.step > 0 ? std::min(v, r.to) : std::max(v, r.to);
}

void expectTheRulesValues(const std::string& text) {
    SCOPED_TRACE(text);
    Range range;
    std::string_view badPart;
    ASSERT_EQ(readRange(text, 1000, range, badPart), RangeStatus::ok);
    for (std::size_t i = 0; i < range.count; ++i)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(range.value(i)),
                  std::bit_cast<std::uint64_t>(ruleValue(range, i)))
            << "value " << i << ": " << range.value(i) << " against " << ruleValue(range, i);
}

TEST(Range, EachValueIsPrintfsFixedTextReadBackByStrtod) {
    // Zeros from below and a negative zero, values past 2^53 and below
    // 2^-97, 22 decimals and 23.
    for (const char* text :
         {"1e15:1.000000000000001e15:0.1", "0.5e-1:0.35:0.5e-1", "-0.7:0.3:0.1", "-0.3:0.3:0.1",
          "-15e-22:15e-22:5e-22", "-5e-22:5e-22:1e-22", "-0:-1:-0.5",
          "4503599627370494:4503599627370499:1", "9007199254740990:9007199254740999:1",
          "1e20:1.0000000000000003e20:1e4",
          "0.0000000000000000000001:0.0000000000000000000009:0.0000000000000000000001",
          "0.00000000000000000000001:0.00000000000000000000009:0.00000000000000000000001",
          "123456.789:123456.799:0.00001e1", "-2.5:-3.5:-0.125e0"})
        expectTheRulesValues(text);
    // Random texts with up to 12 digits, exponents from -25 to 15 and so up
    // to 37 decimals.
    std::mt19937_64 random(26);
    const auto number = [&](bool negative) {
        const int digits = std::uniform_int_distribution(1, 12)(random);
        std::string text = negative ? "-" : "";
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        text.insert(text.size() - random() % static_cast<unsigned>(digits), ".");
        return text + "e" + std::to_string(std::uniform_int_distribution(-25, 15)(random));
    };
    for (int n = 0; n < 4000; ++n) {
        const std::string from = number(random() % 2 == 0), step = number(random() % 2 == 0);
        const double last = std::strtod(from.c_str(), nullptr) +
                            std::strtod(step.c_str(), nullptr) *
                                static_cast<double>(std::uniform_int_distribution(0, 40)(random));
        char to[64];
        std::snprintf(to, sizeof to, "%.17g", last);
        if (std::strtod(step.c_str(), nullptr) != 0)
            expectTheRulesValues(from + ":" + to + ":" + step);
    }
}

}  // namespace
