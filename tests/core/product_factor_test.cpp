#include "core/product_factor.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cstdint>

namespace {

struct Product {
    std::uint64_t bits;
    int flags;
};

// The product and the flags it raises, from clear flags.
template <class Multiply>
Product measured(Multiply multiply) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const double p = multiply();
    return {std::bit_cast<std::uint64_t>(p), std::fetestexcept(FE_ALL_EXCEPT)};
}

struct FactorCase {
    double a, b;
};

// Subnormal factors against products that are normal, on the edge of the
// normal range (3 * 2^-1074 times these: 2^-1022 less 2^-1074, less 2^-1076
// (which rounds up to 2^-1022 and is not tiny), and 2^-1022 plus 2^-1075),
// subnormal (the last of them one that rounding twice would round down),
// zero, infinite or not a number; and normal factors.
const FactorCase kCases[] = {
    {1e-310, 1},
    {1e-310, 12345.678},
    {-1e-310, 3e7},
    {DBL_TRUE_MIN, 0x1p52},
    {DBL_TRUE_MIN, 0x1p52 + 1},
    {DBL_TRUE_MIN * 3, 1501199875790165.0},
    {DBL_TRUE_MIN * 3, 1501199875790165.25},
    {DBL_TRUE_MIN * 3, 1501199875790165.5},
    {1e-310, 222.50738585072014},
    {1e-310, 0.3},
    {0x0.002000000000fp-1022, 0x1.8aceeeeeeeeefp-1},
    {1e-310, 1e-10},
    {1e-310, 0},
    {1e-310, -0.0},
    {1e-310, DBL_MAX},
    {1e-310, INFINITY},
    {1e-310, NAN},
    {2.5e-5, 1e300},
    {1e200, 1e200},
    {0, 5},
};

TEST(ProductFactor, GivesTheBitsAndFlagsOfThePlainProduct) {
    for (const FactorCase& c : kCases) {
        volatile double a = c.a, b = c.b;
        const Product plain = measured([&] { return a * b; });
        const ProductFactor factor(a);
        const Product scaled = measured([&] { return factor.times(b); });
        EXPECT_EQ(scaled.bits, plain.bits) << c.a << " * " << c.b;
        EXPECT_EQ(scaled.flags, plain.flags) << c.a << " * " << c.b;
    }
}

}  // namespace
