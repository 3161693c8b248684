#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/fp_env.h"
#include "stages/stage2.h"

namespace {

std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::array<double, 13> values(const Stage2Result& r) {
    std::array<double, 13> v;
    std::memcpy(v.data(), &r, sizeof r);
    return v;
}

struct Stage2Case {
    const char* name;
    Stage2Input in;  // steam, condenser, hydraulic losses, normal depressions
    // Record order: steam, secondary vapour, boiling, useful differences, loss sum.
    double expected[13];
    bool exact;  // every step is exact in binary, so the values must be too
};

const Stage2Case kCases[] = {
    {"worked example",
     {150, 50, {1, 1, 1}, {2, 3, 5}},
     {150, 118, 85, 119, 86, 51, 121, 89, 56, 29, 29, 29, 3},
     true},
    {"condenser hotter than steam",
     {50, 80, {0, 0, 0}, {0, 0, 0}},
     {50, 60, 70, 60, 70, 80, 60, 70, 80, -10, -10, -10, 0},
     true},
    {"all zeros", {}, {}, true},
    // Distinct losses and depressions show which effect reads which; the
    // last loss enters only the sum, so the last vapour ends 4 above 50.
    {"distinct losses",
     {150, 50, {1, 2, 4}, {2, 3, 5}},
     {150, 119.333, 86.6667, 120.333, 88.6667, 54, 122.333, 91.6667, 59, 27.6667, 27.6667, 27.6667,
      7},
     false},
};

TEST(Stage2Calculation, GivesTheResultsOfEachCase) {
    for (const Stage2Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Stage2Result out{};
        clearFpFlags();
        calculateStage2(c.in, out);
        EXPECT_EQ(takeFpStatus(), FpStatus::ok);
        const std::array<double, 13> got = values(out);
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (c.exact)
                EXPECT_EQ(got[i], c.expected[i]) << "record index " << i;
            else
                EXPECT_EQ(shown(got[i]), shown(c.expected[i])) << "record index " << i;
        }
    }
}

}  // namespace
