#include "core/fp_check.h"

#include <gtest/gtest.h>

#include "core/cp866.h"
#include "core/fp_env.h"

namespace {

TEST(FpCheckTest, FailsOnRealExceptionsOnlyAndAlwaysClearsTheFlags) {
    const char* const fpMessage = "Произошла ошибка в вычисляниях.\nПравильно задайте параметры.";
    struct Case {
        const char* what;
        double (*raise)();
        bool ok;
    } const cases[] = {
        {"division by zero",
         [] {
             volatile double z = 0;
             return 1.0 / z;
         },
         false},
        {"overflow",
         [] {
             volatile double m = 1e308;
             return m * 10;
         },
         false},
        {"underflow",
         [] {
             volatile double m = 1e-308;
             return m / 1e100;
         },
         false},
        {"invalid",
         [] {
             volatile double z = 0;
             return z / z;
         },
         false},
        {"precision only",
         [] {
             volatile double t = 1;
             return t / 3;
         },
         true},
        {"nothing", [] { return 1.0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearFpFlags();
        volatile double sink = c.raise();
        (void)sink;
        const Outcome o = fpCheck();
        EXPECT_EQ(o.isOk(), c.ok);
        EXPECT_EQ(o.kind, c.ok ? Outcome::Kind::ok : Outcome::Kind::warning);
        EXPECT_EQ(cp866::toUtf8(o.message), c.ok ? "" : fpMessage);
        EXPECT_TRUE(fpCheck().isOk()) << "the flags were cleared by the check";
    }
}

TEST(FpCheckTest, FailureClearsTheFlagsAndGivesTheSameWarning) {
    clearFpFlags();
    const Outcome o = fpFailure();
    EXPECT_EQ(o.kind, Outcome::Kind::warning);
    EXPECT_EQ(cp866::toUtf8(o.message),
              "Произошла ошибка в вычисляниях.\nПравильно задайте параметры.");
    volatile double z = 0;
    volatile double sink = 1.0 / z;
    (void)sink;
    EXPECT_EQ(fpFailure().kind, Outcome::Kind::warning) << "whatever the flags";
    EXPECT_TRUE(fpCheck().isOk()) << "and the flags are cleared";
}

}  // namespace
