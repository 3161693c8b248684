#include "report/number_format.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    double value;
    const char* expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const FormatCase kCases[] = {
    {0.0, "0"},
    {1200.0, "1200"},
    {3.14159265, "3.141593"},
    {-12.25, "-12.25"},
    {0.05, "0.05"},
    {2.0 / 3.0, "0.666667"},
    {9.9999996, "10"},
    {0.0001234, "0.000123"},
    {0.00001234, "1.234e-05"},
    {12345678.0, "12345678"},
    {16777216.0, "1.677722e+07"},
    {123456789.0, "1.234567e+08"},  // estimate one low: rounds below the sixth digit
    {1e100, "1e+100"},
    {46.5, "46.5"},
    {2.0, "2"},
    {135.8186586736605, "135.818659"},
    // Not-a-number and infinities, zero of either sign.
    {kNaN, "nan"},
    {-kNaN, "nan"},
    {kInf, "inf"},
    {-kInf, "-inf"},
    {-0.0, "0"},
    // Edges of the two notations.
    {1e6, "1000000"},
    {999999.5, "999999.5"},
    {1e7, "10000000"},  // estimate one low: still fixed
    {16777215.0, "16777215"},
    {0.0001, "0.0001"},
    {0.00099999999, "0.001"},  // rounding carries into the next decade
    {0.9999999, "1"},
    {0.00009999999, "9.999999e-05"},
    {0.000099999999, "1e-04"},  // notation chosen before rounding reaches 1e-4
    {9999999.9999999, "10000000"},
    {1e-5, "1e-05"},
    {-1e-5, "-1e-05"},
    {0.0000001, "1e-07"},
    {5e-7, "5e-07"},
    {1e-20, "1e-20"},  // the double lies just below 1e-20
    {123.4567894, "123.456789"},
    {123.4567896, "123.45679"},
    // Extremes of the double range.
    {1e300, "1e+300"},
    {1e-300, "1e-300"},
    {DBL_MAX, "1.797693e+308"},
    {-DBL_MAX, "-1.797693e+308"},
    {DBL_MIN, "2.225074e-308"},
    {5e-324, "4.940656e-324"},
    {1e-310, "1e-310"},
    // Just above 2^-877 and 2^-681 the estimate is two high; one step of
    // ten would leave a leading zero ("0.992416e-264").
    {0x1p-877, "9.924161e-265"},
    {0x1p-681, "9.967195e-206"},
    // Just below 2^682 the mantissa before rounding reaches 20.
    {0x1.fffffffffffffp+681, "2.006582e+205"},
};

TEST(ReportNumberFormat, WritesEveryTableValueAsListed) {
    for (const FormatCase& c : kCases) {
        EXPECT_EQ(reportNumberFormat(c.value), c.expected) << "value " << c.value;
    }
}

TEST(ReportNumberFormat, RaisesNoCountedFloatingPointFlag) {
    constexpr int kCounted = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;
    for (const FormatCase& c : kCases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::string text = reportNumberFormat(c.value);
        EXPECT_EQ(std::fetestexcept(kCounted), 0) << "value " << c.value << " -> " << text;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

// At 2^b and just below 2^(b+1) across the whole double range the text reads
// back within the six written fraction digits and keeps its shape: at most six
// fraction digits, no trailing zero, a scientific mantissa of 1 .. 9.
TEST(ReportNumberFormat, ReadsBackAtEveryBinaryExponent) {
    for (int b = -1074; b <= 1023; ++b) {
        const double low = std::ldexp(1.0, b);
        const double high = b == 1023 ? DBL_MAX : std::nextafter(std::ldexp(1.0, b + 1), 0.0);
        for (const double v : {low, high}) {
            const std::string text = reportNumberFormat(v);
            const double back = std::strtod(text.c_str(), nullptr);
            const std::size_t ePos = text.find('e');
            const bool scientific = ePos != std::string::npos;
            const std::string mantissa = text.substr(0, ePos);
            const std::size_t point = mantissa.find('.');
            const double tolerance = scientific ? 1e-6 * v : 1e-6;
            EXPECT_LE(std::fabs(back - v), tolerance) << "2^" << b << " " << v << " -> " << text;
            if (point != std::string::npos) {
                EXPECT_LE(mantissa.size() - point - 1, 6u) << text;
                EXPECT_NE(mantissa.back(), '0') << text;
            }
            if (scientific) {
                EXPECT_TRUE(mantissa[0] >= '1' && mantissa[0] <= '9') << text;
                EXPECT_TRUE(point == std::string::npos || point == 1) << text;
            }
        }
    }
}

}  // namespace
