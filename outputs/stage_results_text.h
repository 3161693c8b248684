#pragma once

#include <string>

#include "core/dialog_items.h"
#include "design/run_chain.h"
#include "plant/plant.h"
#include "plant/read_plant.h"

// The texts of the stages' results, code page 866, each line ended by a
// line feed.

// A results dialog as it shows its results, without frame and buttons: the
// title, then every label, static text and result value ("%g", as the field
// shows it) at its place in the dialog, row by row; trailing blanks are
// dropped and empty rows left out. record is what the dialog's fields
// transfer. With fromFirstResult, items before the layout's first result
// field are left out (stage 1 shows its results in its input dialog).
std::string resultsText(const DialogLayout& layout, const void* record, bool fromFirstResult);

// What was typed into stage n's automatic water and steam properties, a
// line a key beside it, with a heading, then the same for the properties of
// the solution of solute (null: none); empty when nothing was.
std::string filledFieldsText(int n, const PlantStage& stage, const solution::Solute* solute);

// The results of every stage that ran, each after what was typed into its
// automatic fields in plant (the file as the run typed it).
std::string chainResultsText(const ChainRun& run, const PlantFile& plant);
