#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/numeric_field.h"

struct SteamField;
struct SolutionField;

// A stretch of a plant file as its parser reports it: 1-based lines, columns
// counted in characters, the end one past the last character. Line 0: none.
struct SourceSpan {
    int line = 0, column = 0;
    int endLine = 0, endColumn = 0;
};

// One input field of a stage as a plant file gives it: the text typed into
// it and where that text came from. A driver may type into the field (replace
// its text) before the stage runs; the origin stays.
struct PlantField {
    std::string text;      // as typed, code page 866; empty when not given
    std::string_view key;  // the input record's member (the layout's key)
    int element = 0;       // within the member: the effect's index for a per-effect field
    DialogItem::Kind kind = DialogItem::Kind::numericField;
    int line = 0;            // of its value in the file; 0 when the file does not give it
    bool automatic = false;  // given as "auto" or a pressure: a driver types its text
    double pressure = 0;     // kgf/cm2, given as { pressure = P }; 0 otherwise
    // The rows of the water and steam table and of the solution table for
    // its key, found when the stage is made; null where the table has none.
    const SteamField* steamRow = nullptr;
    const SolutionField* solutionRow = nullptr;
    // Its value in the file: the element of a per-effect array, or the one
    // value ("auto" for all three) that gives the key.
    SourceSpan valueSpan;

    bool given() const { return line != 0; }
    // Types a value as a user would: "%g", six significant digits, which
    // always fits a numeric field.
    void type(double value);
};

// The table of one stage: one field per field of the stage's input layout,
// in transfer order (display-only fields included: never given, never typed
// into).
struct PlantStage {
    int line = 0;  // of the table's header
    // The header "[stageN]", the inline table or the first dotted key that
    // opens it.
    SourceSpan opening;
    std::vector<PlantField> fields;

    // The field of key and element, or null.
    PlantField* find(std::string_view key, int element);
    const PlantField* find(std::string_view key, int element) const;
    // The texts as "Задано" takes them (giveInputs).
    FieldTexts texts() const;
};
