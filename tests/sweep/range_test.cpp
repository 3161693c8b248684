#include "sweep/range.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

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
        std::vector<double> values = {-1};
        std::string_view badPart;
        EXPECT_EQ(readRange(c.text, 1000, values, badPart), RangeStatus::ok);
        EXPECT_EQ(values, c.values);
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
        std::vector<double> values = {-1};
        std::string_view badPart;
        EXPECT_EQ(readRange(c.text, c.mostValues, values, badPart), c.status);
        EXPECT_EQ(badPart, c.badPart);
        EXPECT_EQ(values, std::vector<double>{-1});
    }
    // The limit itself is allowed.
    std::vector<double> values;
    std::string_view badPart;
    EXPECT_EQ(readRange("1:10:1", 10, values, badPart), RangeStatus::ok);
    EXPECT_EQ(values.size(), 10u);
}

}  // namespace
