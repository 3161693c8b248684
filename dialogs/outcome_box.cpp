/*
 * Maps an outcome to a message box; every kind other than ok and error becomes a warning.
 */
#include "dialogs/outcome_box.h"

#include "tui/message_box.h"

bool showOutcome(const Outcome& outcome) {
    if (outcome.isOk()) return true;
    const std::uint16_t kind = outcome.kind == Outcome::Kind::error ? mfError : mfWarning;
    messageBox(outcome.message, kind | mfOKButton);
    return false;
}
