#pragma once

#include "core/dialog_items.h"
#include "tui/dialog.h"

// Inserts the items in table order: a field, then its linked label (a field
// without a text has none).
void insertItems(TGroup& dialog, std::span<const DialogItem> items);
// A plain dialog with the layout's controls, focus set by selectNext; null
// if it cannot be allocated.
TDialog* buildDialog(const DialogLayout& layout);
