#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plant/plant.h"
#include "plant/steam_fields.h"
#include "solution/solute.h"

// The input fields that are properties of the solution, and the state point
// the method takes each at: the concentration of the effect (of the feed,
// stage 1's initialConc, for the feed's values) and the temperature of the
// solution that the stage uses; the depression at atmospheric pressure takes
// the concentration only. A file that names its solute ([solution] solute =
// "NaOH") may give them as "auto" (the whole array or single elements); the
// front end types them ("%g") from solution/ right before their stage runs.
struct SolutionField {
    int stage;
    std::string_view key;  // the input record's member
    solution::Property property;
    const char* what;  // what is filled in, with its unit (code page 866)
    bool feed;         // at the feed's concentration, not the effect's
    // The temperature, from the records of an earlier stage; null for none.
    const StatePoint* temperature;
};

// Every such field, in stage and field order.
std::span<const SolutionField> solutionFields();
// The row of stage n's key, or null.
const SolutionField* findSolutionField(int n, std::string_view key);

// The row that fills field f, when f is automatic; null otherwise.
inline const SolutionField* filledSolutionField(const PlantField& f) {
    return f.automatic ? f.solutionRow : nullptr;
}

// What a row fills and at which state point (code page 866): "плотность
// раствора, кг/м3, при концентрации корпуса и boilingTemp расчета 2".
std::string solutionFillText(const SolutionField& s);
