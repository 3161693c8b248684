#pragma once

// Whether the process group of the calling process is orphaned: no member
// has a parent in another group of the same session, so no job-control
// shell can continue it, and the kernel discards a stop signal sent to it
// (the program was started straight in a terminal, without a shell). Looks
// at the caller and the ancestors it shares its group with; false when that
// cannot be told. Async-signal-safe.
bool processGroupOrphaned();
