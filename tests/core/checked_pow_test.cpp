#include "core/checked_pow.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

struct PowCase {
    double x;
    double y;
    const char* line;  // the error line, or null
};

const PowCase kPowCases[] = {
    {-8, 0.5, "pow: DOMAIN error\n"},
    {-8, 1.0 / 3.0, "pow: DOMAIN error\n"},
    {0, -1, "pow: DOMAIN error\n"},
    {-0.0, -3, "pow: DOMAIN error\n"},
    {10, 400, "pow: OVERFLOW error\n"},
    {-10, 401, "pow: OVERFLOW error\n"},
    {10, -400, "pow: UNDERFLOW error\n"},
    {-1e-200, 3, "pow: UNDERFLOW error\n"},
    {2, 2, nullptr},
    {373, 2.0, nullptr},
    {-8, 3, nullptr},
    {0, 0, nullptr},
    {0, 2, nullptr},
    {2, 0.5, nullptr},
    {NAN, 2, nullptr},
    {-8, INFINITY, nullptr},
    {-INFINITY, 0.5, nullptr},
};

bool sameResult(double a, double b) {
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

class CheckedPow : public ::testing::Test {
protected:
    void SetUp() override {
        setMathErrorMode(MathErrorMode::deferred);
        takeMathErrors();
    }
    void TearDown() override {
        takeMathErrors();
        setMathErrorMode(MathErrorMode::immediate);
    }
};

// Stage 3 squares a temperature in kelvins with checkedPow(kelvin, 2.0). The
// library's pow of 401.98617666666667 and 2 is one bit below the product
// x * x, which the compiler would put in its place.
TEST_F(CheckedPow, AConstantExponentTakesTheLibrarysPowerNotAProduct) {
    const double x = 401.98617666666667;
    double (*volatile library)(double, double) = ::pow;
    const double power = library(x, 2.0);
    ASSERT_NE(power, x * x) << "the case tells the two apart";
    EXPECT_EQ(checkedPow(x, 2.0), power);
}

TEST_F(CheckedPow, ReportsEachErrorOnceAndReturnsWhatPowReturns) {
    for (const PowCase& c : kPowCases) {
        SCOPED_TRACE(testing::Message() << "pow(" << c.x << ", " << c.y << ")");
        volatile double x = c.x, y = c.y;
        EXPECT_TRUE(sameResult(checkedPow(x, y), std::pow(x, y)));
        const std::vector<std::string> lines = takeMathErrors();
        if (c.line)
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

TEST_F(CheckedPow, LeavesTheFlagsAsPowDoesAndKeepsEarlierOnes) {
    for (const PowCase& c : kPowCases) {
        SCOPED_TRACE(testing::Message() << "pow(" << c.x << ", " << c.y << ")");
        volatile double x = c.x, y = c.y;
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile double r = std::pow(x, y);
        const int byPow = std::fetestexcept(FE_ALL_EXCEPT);

        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(FE_DIVBYZERO);
        r = checkedPow(x, y);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), byPow | FE_DIVBYZERO);
        (void)r;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST_F(CheckedPow, DeferredLinesWaitForTheFlushInOrder) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    const int savedStderr = dup(fileno(stderr));
    dup2(fileno(capture), fileno(stderr));

    const auto written = [&] {
        std::fflush(stderr);
        std::string text;
        std::rewind(capture);
        for (int ch; (ch = std::fgetc(capture)) != EOF;) text += static_cast<char>(ch);
        return text;
    };
    checkedPow(-1, 0.5);
    checkedPow(10, 400);
    const std::string whileDeferred = written();
    flushMathErrors();
    const std::string afterFlush = written();
    setMathErrorMode(MathErrorMode::immediate);
    checkedPow(10, -400);
    const std::string immediately = written();

    std::fflush(stderr);
    dup2(savedStderr, fileno(stderr));
    close(savedStderr);
    std::fclose(capture);

    EXPECT_EQ(whileDeferred, "");
    EXPECT_EQ(afterFlush, "pow: DOMAIN error\npow: OVERFLOW error\n");
    EXPECT_EQ(immediately, afterFlush + "pow: UNDERFLOW error\n");
    EXPECT_TRUE(takeMathErrors().empty());
}

TEST_F(CheckedPow, EachThreadKeepsItsOwnModeAndLines) {
    checkedPow(-1, 0.5);
    std::vector<std::string> other;
    std::thread([&] {
        setMathErrorMode(MathErrorMode::deferred);
        checkedPow(10, 400);
        checkedPow(10, 400);
        other = takeMathErrors();
    }).join();
    EXPECT_EQ(other, std::vector<std::string>(2, "pow: OVERFLOW error\n"));
    EXPECT_EQ(takeMathErrors(), std::vector<std::string>{"pow: DOMAIN error\n"});
}

}  // namespace
