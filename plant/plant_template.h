#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/dialog_items.h"

// What the dialog shows about an input field (UTF-8): the headings above its
// key's fields and its label, blanks squeezed, as the template's comments
// give them ("Температура гр. пара, С"; "Значения "нормальной" температурной
// депрессии, C: Корпус 3" for element 2 of a per-effect key). Empty for a
// key the layout has no input field of.
std::string fieldDescription(const DialogLayout& layout, std::string_view key, int element);

// The commented input file that --template writes (UTF-8): every input field
// of every stage under [stage1] .. [stage7], each after a comment with its
// label as the dialog shows it and its limits, holding the values of one
// three-effect plant that runs through all seven stages. With automatic,
// every water and steam property is "auto", stage 2's temperatures are
// given by their pressures (plant/steam_fields.h), [solution] names the
// example's solute and every property of the solution it has is "auto"
// (plant/solution_fields.h).
std::string plantTemplate(bool automatic = false);

// What is wrong with the template's example values against the input layouts
// of stages 1, 2, ... (layouts[0] is stage 1's): the first input key whose
// fields are not as many as its example values, or an example value of no
// input field or given twice ("stage2.hydraulicLoss: fields 3, example
// values 2"). Empty when every input field has its own example value.
std::string exampleMismatch(std::span<const DialogLayout* const> layouts);
