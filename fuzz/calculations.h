#pragma once

#include "core/checked_pow.h"
#include "core/fp_env.h"

// Calculations as the program runs them, set up once per process: every
// floating-point exception masked, the math library's lines kept for the
// target to read instead of written.
inline void setUpCalculations() {
    static const bool once = [] {
        maskAllFpExceptions();
        setMathErrorMode(MathErrorMode::deferred);
        return true;
    }();
    (void)once;
}
