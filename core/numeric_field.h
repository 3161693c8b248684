#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/dialog_items.h"
#include "core/outcome.h"

// The rules of the numeric field, without a view: TRangeInputLine and a
// front end without a screen use the same ones.

// Converts the whole text to a number (the standard decimal conversion,
// leading blanks skipped); false if any of it is left over or nothing
// converts, and then value is untouched.
bool parseFieldText(const char* text, double& value);

// The limit check of one value, both limits inclusive, the upper one tested
// first; a NaN is refused. The error is "Значение '%g' выходит за рамки
// допустимого" with the value.
Outcome checkFieldValue(double value, double minValue, double maxValue);

// A field's text as its check on "Задано" judges it: "Не задано или не верно
// введено значение" if it does not convert, then the limit check.
Outcome checkFieldText(const char* text, double minValue, double maxValue);

// The texts of a dialog's fields as typed, one per field of a layout in
// transfer order (display-only fields included; their texts are not read).
using FieldTexts = std::vector<std::string>;

// A field's text as one conversion gives it (parseFieldText): whether it
// converts, and the number; a field that is not numeric converts nothing.
struct FieldValue {
    bool converts = false;
    double value = 0;
};
using FieldValues = std::vector<FieldValue>;

// The texts of a layout's fields converted, each once, for the transfer and
// the check of "Задано" to share.
FieldValues convertFieldTexts(const DialogLayout& layout, const FieldTexts& texts);

// A layout's texts converted once, each with the floating-point flags its
// conversion raised that the floating-point check counts (inexact never
// does), for runs that type the same texts again.
struct KeptConversions {
    FieldTexts texts;
    FieldValues values;
    std::vector<int> flags;
    // The fields in transfer order, and what the transfer of the kept texts
    // writes into a record: its bytes (image) in runs of adjacent slots.
    struct Field {
        const DialogItem* item = nullptr;
        std::size_t offset = 0;  // of its slot in the record
    };
    struct Slot {
        std::size_t offset = 0, size = 0;
    };
    std::vector<Field> fields;
    std::vector<char> image;
    std::vector<Slot> runs;
    int allFlags = 0;      // the flags of every conversion
    bool allPass = false;  // every numeric field converts and passes its check
    // The fields whose texts may differ from the kept ones in the runs that
    // take them, in field order, when the others are known to be the same;
    // without it any may.
    std::optional<std::vector<std::size_t>> varying;
};
KeptConversions keepConversions(const DialogLayout& layout, const FieldTexts& texts);

// convertFieldTexts, except that a text equal to its kept one is not
// converted again: it takes the kept number and raises the kept flags, as
// its conversion would.
FieldValues convertFieldTexts(const DialogLayout& layout, const FieldTexts& texts,
                              const KeptConversions& kept);

// A field whose text differs from its kept one: its index and its text.
struct ChangedText {
    std::size_t index = 0;
    const std::string* text = nullptr;
};

// The most changed texts transferChangedTexts takes.
constexpr std::size_t kMostChangedTexts = 16;

// The conversion, transfer into record and check (as convertFieldTexts,
// transferFieldTexts and checkFieldTexts give them) of texts equal to the
// kept ones but at changed, in field order: the kept slots copied, their
// flags raised again, only the changed texts converted. False, with record
// untouched, when every kept field does not pass its check or a changed
// numeric text does not convert, or more than kMostChangedTexts changed:
// only the whole form then gives the outcome.
bool transferChangedTexts(const KeptConversions& kept, std::span<const ChangedText> changed,
                          void* record, Outcome& check);

// The fields' transfer into record as "Задано" does it: a text field takes
// its text, zero-filled to the end of its buffer; a numeric field the number
// its text converts to (values), or its slot stays as it was.
void transferFieldTexts(const DialogLayout& layout, const FieldTexts& texts,
                        const FieldValues& values, void* record);

// The check of every numeric input field's text (as converted in values), in
// the order a dialog asks its fields: the last inserted first. The first
// refusal, or ok.
Outcome checkFieldTexts(const DialogLayout& layout, const FieldValues& values);
