#pragma once

// The check at the end of every stage calculation: true if no invalid
// operation, division by zero, overflow or underflow happened since the last
// check; otherwise shows the floating-point message and returns false. The
// flags are cleared either way.
bool fpCheck();

// Fails a calculation as a failed check does: clears the flags and shows the
// floating-point message.
void reportFpFailure();
