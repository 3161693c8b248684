#pragma once

#include <cstring>

#include "ui/stage_dialog.h"

// Copies a whole record, bytes as they are, out of an earlier stage's
// dialog; a stage that never ran gives the zeros of a newly constructed
// dialog of that stage.
template <class Dialog, class Record>
void takeOver(Record& copy, const TStageDialog* source, Record Dialog::*record) {
    if (source)
        std::memcpy(static_cast<void*>(&copy), &(static_cast<const Dialog*>(source)->*record),
                    sizeof copy);
    else
        std::memset(static_cast<void*>(&copy), 0, sizeof copy);
}
