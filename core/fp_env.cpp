#include "core/fp_env.h"

#include <cfenv>

namespace {
// The counted exceptions the last judgement found, inexact left out.
thread_local int takenFlags = 0;
}  // namespace

void maskAllFpExceptions() {
#if defined(__x86_64__)
    unsigned short control;
    asm volatile("fnstcw %0" : "=m"(control));
    control |= 0x3F;  // invalid, denormal, divide by zero, overflow, underflow, precision
    asm volatile("fldcw %0" : : "m"(control));
    unsigned int mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr |= 0x1F80;  // the same six exceptions for SSE
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
#elif defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
}

void clearFpFlags() {
#if defined(__x86_64__)
    // What feclearexcept(FE_ALL_EXCEPT) does, without its store and reload of
    // the whole x87 environment, which cost several times as much.
    asm volatile("fnclex");
    unsigned int mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr &= ~static_cast<unsigned int>(FE_ALL_EXCEPT);
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

FpStatus takeFpStatus() {
    // The denormal-operand flag never counts.
    constexpr int counted = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;
    const int flags = std::fetestexcept(counted) & ~FE_INEXACT;
    takenFlags = flags;
    clearFpFlags();
    return flags == 0 ? FpStatus::ok : FpStatus::failed;
}

std::string takenFpExceptions() {
    static constexpr struct {
        int flag;
        const char* name;
    } kNames[] = {{FE_INVALID, "FE_INVALID"},
                  {FE_DIVBYZERO, "FE_DIVBYZERO"},
                  {FE_OVERFLOW, "FE_OVERFLOW"},
                  {FE_UNDERFLOW, "FE_UNDERFLOW"}};
    std::string out;
    for (const auto& n : kNames)
        if (takenFlags & n.flag) out += (out.empty() ? "" : ", ") + std::string(n.name);
    return out;
}
