/*
 * Turns tables of dialog items into live controls and hands each one to its group. buildDialog
 * wraps this for plain dialogs, while the stage dialog builder calls insertItems on a dialog it
 * has constructed itself.
 */
#include "dialogs/dialog_builder.h"

#include <new>

#include "dialogs/range_input_line.h"
#include "tui/button.h"
#include "tui/label.h"
#include "tui/static_text.h"

void insertItems(TGroup& dialog, std::span<const DialogItem> items) {
    for (const DialogItem& it : items) {
        TView* field = nullptr;
        switch (it.kind) {
            case DialogItem::Kind::numericField:
                field = new TRangeInputLine(it.bounds, it.minValue, it.maxValue);
                break;
            case DialogItem::Kind::resultField:
                field = new TRangeInputLine(it.bounds, it.minValue, it.maxValue);
                // This flips the bit, so it clears ofSelectable only when the constructor has set
                // it. Without the bit, TRangeInputLine::valid skips the limit check as well.
                field->options ^= ofSelectable;  // display-only
                break;
            case DialogItem::Kind::textField:
                field = new TInputLine(it.bounds, it.length);
                break;
            case DialogItem::Kind::button:
                // Buttons and static texts go in directly and skip the shared insertion below,
                // where field would still be null.
                dialog.insert(new TButton(it.bounds, it.text, it.command, it.flags));
                continue;
            case DialogItem::Kind::staticText:
                dialog.insert(new TStaticText(it.bounds, it.text));
                continue;
        }
        dialog.insert(field);
        if (it.text) dialog.insert(new TLabel(it.labelBounds, it.text, field));
    }
}

TDialog* buildDialog(const DialogLayout& layout) {
    auto* d = new (std::nothrow) TDialog(layout.bounds, layout.title);
    if (!d) return nullptr;
    insertItems(*d, layout.items);
    // Comes after the insertion because it picks the focus among the controls.
    d->selectNext(false);
    return d;
}
