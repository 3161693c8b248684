#pragma once

#include <string>

#include "core/dialog_items.h"

// A results dialog as it shows its results, without frame and buttons: the
// title, then every label, static text and result value ("%g", as the field
// shows it) at its place in the dialog, row by row, code page 866, each row
// ended by a line feed; trailing blanks are dropped and empty rows left out.
// record is what the dialog's fields transfer. With fromFirstResult, items
// before the layout's first result field are left out (stage 1 shows its
// results in its input dialog).
std::string resultsText(const DialogLayout& layout, const void* record, bool fromFirstResult);
