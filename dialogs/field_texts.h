#pragma once

#include <cstddef>
#include <string_view>

#include "core/numeric_field.h"
#include "tui/group.h"

// The texts of a dialog's input lines, display-only ones included, in
// insertion order: the transfer order of the fields of its layout.
FieldTexts fieldTexts(const TGroup& dialog);

// Replaces the text of the dialog's index-th input line (none past the
// last), cut to what the line holds.
void setFieldText(TGroup& dialog, std::size_t index, std::string_view text);
