#pragma once

// The floating-point environment of the calculations.

#include <string>

// Masks every floating-point exception (x87 and SSE), leaving the other
// control bits unchanged, so that faults yield infinities and NaNs.
void maskAllFpExceptions();

// Clears the accumulated exception flags.
void clearFpFlags();

// Judges the calculations since the flags were last cleared: failed if
// invalid operation, division by zero, overflow or underflow was raised;
// inexact alone, or nothing, is ok. The flags are cleared either way.
enum class FpStatus { ok, failed };
FpStatus takeFpStatus();

// The exceptions the last takeFpStatus on this thread counted, by name
// ("FE_INVALID, FE_DIVBYZERO"); empty when it found none.
std::string takenFpExceptions();
