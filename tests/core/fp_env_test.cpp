#include "core/fp_env.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

volatile double one = 1.0;
volatile double zero = 0.0;
volatile double three = 3.0;
volatile double big = DBL_MAX;
volatile double tiny = DBL_MIN;
volatile double subnormal = 0x1p-1030;
volatile double sink;

struct StatusCase {
    const char* name;
    void (*operation)();
    FpStatus expected;
    const char* taken;  // takenFpExceptions after the judgement
};

const StatusCase kStatusCases[] = {
    {"nothing raised", [] {}, FpStatus::ok, ""},
    {"inexact only", [] { sink = one / three; }, FpStatus::ok, ""},
    {"denormal operand only", [] { sink = subnormal * 2.0; }, FpStatus::ok, ""},
    {"division by zero", [] { sink = one / zero; }, FpStatus::failed, "FE_DIVBYZERO"},
    {"invalid", [] { sink = zero / zero; }, FpStatus::failed, "FE_INVALID"},
    {"overflow", [] { sink = big * 2.0; }, FpStatus::failed, "FE_OVERFLOW"},
    {"underflow", [] { sink = tiny / 1e10; }, FpStatus::failed, "FE_UNDERFLOW"},
    {"division by zero and inexact", [] { sink = one / three + one / zero; }, FpStatus::failed,
     "FE_DIVBYZERO"},
    {"invalid and division by zero", [] { sink = zero / zero + one / zero; }, FpStatus::failed,
     "FE_INVALID, FE_DIVBYZERO"},
};

TEST(TakeFpStatus, JudgesTheFlagsAndClearsThemEveryTime) {
    for (const StatusCase& c : kStatusCases) {
        SCOPED_TRACE(c.name);
        clearFpFlags();
        c.operation();
        EXPECT_EQ(takeFpStatus(), c.expected);
        EXPECT_EQ(takenFpExceptions(), c.taken);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
        EXPECT_EQ(takeFpStatus(), FpStatus::ok);
        EXPECT_EQ(takenFpExceptions(), "");
    }
}

// Each exception raised in 64-bit (SSE) and in extended (x87) arithmetic.
volatile long double oneX = 1.0L, zeroX = 0.0L, bigX = LDBL_MAX, tinyX = LDBL_MIN;
volatile long double sinkX;

TEST(ClearFpFlags, ClearsWhatEitherUnitRaisedAndKeepsTheControlBits) {
    const struct {
        const char* name;
        void (*operation)();
        int raised;
    } cases[] = {
        {"inexact", [] { sink = one / three; }, FE_INEXACT},
        {"division by zero", [] { sink = one / zero; }, FE_DIVBYZERO},
        {"invalid", [] { sink = zero / zero; }, FE_INVALID},
        {"overflow", [] { sink = big * 2.0; }, FE_OVERFLOW},
        {"underflow", [] { sink = tiny / 1e10; }, FE_UNDERFLOW},
        {"extended inexact", [] { sinkX = oneX / 3.0L; }, FE_INEXACT},
        {"extended division by zero", [] { sinkX = oneX / zeroX; }, FE_DIVBYZERO},
        {"extended invalid", [] { sinkX = zeroX / zeroX; }, FE_INVALID},
        {"extended overflow", [] { sinkX = bigX * 2.0L; }, FE_OVERFLOW},
        {"extended underflow", [] { sinkX = tinyX / 1e10L; }, FE_UNDERFLOW},
    };
    std::fenv_t saved;
    std::fegetenv(&saved);
    std::fesetround(FE_UPWARD);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::feclearexcept(FE_ALL_EXCEPT);
        c.operation();
        ASSERT_NE(std::fetestexcept(c.raised), 0);
        std::fenv_t before;
        std::fegetenv(&before);
        clearFpFlags();
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
        EXPECT_EQ(std::fegetround(), FE_UPWARD);
#if defined(__x86_64__)
        std::fenv_t after;
        std::fegetenv(&after);
        EXPECT_EQ(after.__control_word, before.__control_word);
        EXPECT_EQ(after.__mxcsr & ~0x3Fu, before.__mxcsr & ~0x3Fu);
#endif
    }
    std::fesetenv(&saved);
}

#if defined(__x86_64__)
TEST(FpMask, MasksAllExceptionsAndKeepsTheOtherControlBits) {
    clearFpFlags();  // an unmasked pending flag would trap at once
    std::fenv_t saved;
    std::fegetenv(&saved);
    feenableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    std::fesetround(FE_TOWARDZERO);
    unsigned short control;
    asm volatile("fnstcw %0" : "=m"(control));
    control &= static_cast<unsigned short>(~0x02u);  // unmask denormal as well
    asm volatile("fldcw %0" : : "m"(control));
    const unsigned short controlBefore = control;
    const unsigned int mxcsrBefore = _mm_getcsr();

    maskAllFpExceptions();

    asm volatile("fnstcw %0" : "=m"(control));
    const unsigned int mxcsr = _mm_getcsr();
    std::fesetenv(&saved);

    EXPECT_EQ(control, controlBefore | 0x3F);
    EXPECT_EQ(mxcsr, mxcsrBefore | 0x1F80);
    EXPECT_EQ(control & 0x0C00, 0x0C00);  // rounding toward zero kept
}
#endif

}  // namespace
