#include "core/kept_powers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/checked_pow.h"
#include "core/fp_env.h"

namespace {

// What one power gives: its bits, the flags a check counts, its error lines.
struct Taken {
    std::uint64_t bits;
    int flags;
    std::vector<std::string> lines;
};

template <class Pow>
Taken take(Pow&& pow, double x, double y) {
    clearFpFlags();
    const double r = pow(x, y);
    Taken t{std::bit_cast<std::uint64_t>(r), std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT),
            takeMathErrors()};
    clearFpFlags();
    return t;
}

void expectSame(const Taken& got, const Taken& expected) {
    EXPECT_EQ(got.bits, expected.bits);
    EXPECT_EQ(got.flags, expected.flags);
    EXPECT_EQ(got.lines, expected.lines);
}

TEST(KeptPowersTest, TakenAgainEveryPowerHasTheBitsFlagsAndLinesOfCheckedPow) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x, y;
    } cases[] = {
        {2.5, 0.6},
        {2.5, -0.25},
        {1e-3, -0.25},
        {0.0009765625, 0.5},  // normal: kept
        {-2, 3},
        {0.5, 1},  // sign, exactness
        {1e-160, 2},
        {DBL_MIN, 1},
        {2, -1022},  // subnormal, the smallest normal
        // The smallest normal, rounded up to from below: with underflow.
        {0x1.965fea53d6e3cp-682, 1.5},
        {1e300, 2},
        {-2, 0.5},
        {0, -1},  // overflow, domain, pole
        {0, 0.6},
        {inf, 0.6},
        {std::nan(""), 0.6},  // zero, infinite, NaN
    };
    setMathErrorMode(MathErrorMode::deferred);
    // One place, which every power takes in turn, and the usual table.
    for (const int bits : {0, 12}) {
        PowerTable table(bits);
        for (int round = 0; round < 2; ++round) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::to_string(c.x) + " ^ " + std::to_string(c.y) + ", round " +
                             std::to_string(round) + ", bits " + std::to_string(bits));
                const Taken expected = take(checkedPow, c.x, c.y);
                expectSame(take([&](double x, double y) { return table.pow(x, y); }, c.x, c.y),
                           expected);
                // The same through keptPow with the table in use, and without one.
                {
                    const UsingPowerTable using_(table);
                    expectSame(take(keptPow, c.x, c.y), expected);
                }
                expectSame(take(keptPow, c.x, c.y), expected);
                // Each power twice in a row: the second from the table.
                expectSame(take([&](double x, double y) { return table.pow(x, y); }, c.x, c.y),
                           expected);
            }
        }
    }
    setMathErrorMode(MathErrorMode::immediate);
}

}  // namespace
