#pragma once

#include <array>
#include <string>
#include <vector>

#include "plant/plant.h"
#include "plant/solution_fields.h"
#include "solution/solute.h"
#include "stages/chain_records.h"

// The effects' concentrations, % by weight, at which the solution's "auto"
// values are typed: stage 1's first estimate, or with the iteration those
// stage 5 gave in the pass before; stage names whose effectConc they are.
struct EffectConcentrations {
    std::array<double, 3> values;
    int stage;
};

// Where a solution's value was taken, and what it gave.
struct SolutionPoint {
    const SolutionField* field;
    int element;     // the field's effect
    bool perEffect;  // a per-effect field, whose effect messages name
    double conc, temp, value;
    int concStage;  // whose effectConc the effect's concentration is
    const solution::Correlation* correlation;
};

// Types the automatic fields of a stage that are properties of the solution
// (plant/solution_fields.h) from solute, at the effects' concentrations conc
// (the feed's: stage 1's initialConc) and the temperatures in chain. A value
// outside the range the correlation was fitted over is typed, and its point
// added to warnings (solutionWarningText tells it); at a point where the
// correlation gives no value returns false with message (code page 866)
// naming the field, the state point and the correlation's range.
bool fillSolutionFields(PlantStage& stage, const solution::Solute& solute,
                        const EffectConcentrations& conc, const ChainRecords& chain,
                        std::string& message, std::vector<SolutionPoint>& warnings);

// The warning of a value typed outside the range its correlation was
// fitted over (code page 866, "Предупреждение: ..."): the field, the state
// point, the range and the value.
std::string solutionWarningText(const SolutionPoint& point);

// A correlation's range (code page 866): "0 .. 56 %, 12.5 .. 70 °C", without
// the temperatures for a property that takes none.
std::string solutionRangeText(const solution::Range& range, bool temperature);

// Empties what fillSolutionFields types into a stage.
void clearSolutionFields(PlantStage& stage);
