#pragma once

// The stages without a screen: what the dialogs and a front end without a
// terminal share.
//
// Stage N (1 to 7) is the traits struct StageN of stages/stageN.h:
//   StageN::Model          the stage's records. From stage 3 on: copies
//                          (snapshots) of the records of every earlier stage,
//                          the inputs first (Stage1Data leading), then the
//                          results; then its own input and result records.
//                          Stage 1 has one record, data, input and result.
//   StageN::input, result  pointers to the model's own input and result
//                          records.
//   StageN::inputLayout, resultsLayout
//                          the dialogs as tables (ui/dialog_items.h);
//                          forEachField gives every field's key (the record
//                          member), element, label, kind, limits and offset.
//   StageN::prefill(model, chain)
//                          the take-over: refreshes the snapshots from the
//                          earlier stages' own records in chain.
//   StageN::store(model, chain)
//                          copies the stage's own records into chain.
//   StageN::calculate(model)
//                          the calculation: reads the input record and the
//                          snapshots, writes the result record. Stage 6
//                          returns an Outcome of its own (out of the table's
//                          range, failed search); the others cannot fail
//                          before the floating-point check.
//   Stage1::checkInputs(model)
//                          stage 1's own checks, in the order the dialog runs
//                          them: the concentrations, then both names trimmed
//                          of leading blanks, then empty name, empty group.
//
// ChainRecords (stages/chain_records.h) holds every stage's own records,
// zeros for a stage never run. One stage run without a screen:
//
//     Stage3::Model m{};
//     Stage3::prefill(m, chain);
//     // texts: one per field of Stage3::inputLayout, as typed
//     Outcome o = giveInputs<Stage3>(m, texts);
//     if (o.isOk()) o = runCalculation<Stage3>(m);
//     Stage3::store(m, chain);  // the dialogs keep a failed calculation's values too
//     if (!o.isOk()) print(o.message);  // code page 866, as the message box shows it
//
// The dialogs (stages/stage_dialogs.h) are views over the same model: the
// stage dialog derives from StageN::Model, "Задано" transfers the fields
// into the input record, asks the fields (the same rules as giveInputs)
// and shows the outcome of runCalculation in a message box.

#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "core/fp_check.h"
#include "core/numeric_field.h"
#include "core/outcome.h"

struct ChainRecords;

// Copies a whole record, bytes as they are.
template <class Record>
void copyRecord(Record& copy, const Record& source) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memcpy(static_cast<void*>(&copy), &source, sizeof copy);
}

// "Задано" on the stage's input dialog holding texts: the fields' transfer
// into the input record, the stage's own input checks if it has any, then
// the fields' checks of their texts. Each text is converted once for both;
// the floating-point flags of the conversions are raised as before. With
// kept, a text equal to its kept one takes its kept conversion.
template <class Stage>
Outcome giveInputs(typename Stage::Model& model, const FieldTexts& texts,
                   const KeptConversions* kept = nullptr) {
    const FieldValues values = kept ? convertFieldTexts(Stage::inputLayout, texts, *kept)
                                    : convertFieldTexts(Stage::inputLayout, texts);
    transferFieldTexts(Stage::inputLayout, texts, values, &(model.*Stage::input));
    if constexpr (requires { Stage::checkInputs(model); }) {
        if (Outcome o = Stage::checkInputs(model); !o.isOk()) return o;
    }
    return checkFieldTexts(Stage::inputLayout, values);
}

// giveInputs for texts equal to the kept ones but at changed
// (transferChangedTexts), with the same outcome; false, with the input
// record untouched, when only giveInputs gives it.
template <class Stage>
bool giveChangedInputs(typename Stage::Model& model, const KeptConversions& kept,
                       std::span<const ChangedText> changed, Outcome& outcome) {
    Outcome check;
    if (!transferChangedTexts(kept, changed, &(model.*Stage::input), check)) return false;
    if constexpr (requires { Stage::checkInputs(model); }) {
        if (Outcome o = Stage::checkInputs(model); !o.isOk()) {
            outcome = std::move(o);
            return true;
        }
    }
    outcome = std::move(check);
    return true;
}

// The stage's calculation, then the floating-point check (fpCheck) unless
// the calculation failed on its own.
template <class Stage>
Outcome runCalculation(typename Stage::Model& model) {
    if constexpr (std::is_same_v<decltype(Stage::calculate(model)), Outcome>) {
        if (Outcome o = Stage::calculate(model); !o.isOk()) return o;
    } else {
        Stage::calculate(model);
    }
    return fpCheck();
}
