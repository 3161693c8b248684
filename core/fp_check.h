#pragma once

#include "core/outcome.h"

// The check at the end of every stage calculation: ok if no invalid
// operation, division by zero, overflow or underflow happened since the last
// check; otherwise a warning with the floating-point message. The flags are
// cleared either way.
Outcome fpCheck();

// Fails a calculation as a failed check does: clears the flags and returns
// the same warning.
Outcome fpFailure();

// Whether an outcome is the failure of the check (or of fpFailure).
bool isFpFailure(const Outcome& outcome);
