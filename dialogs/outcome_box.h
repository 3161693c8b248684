#pragma once

#include "core/outcome.h"

// Shows an outcome that is not ok in a message box of its kind with an OK
// button (mfError or mfWarning with mfOKButton); true if it was ok.
bool showOutcome(const Outcome& outcome);
