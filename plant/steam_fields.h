#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plant/plant.h"
#include "stages/chain_records.h"

// The input fields that are properties of saturated water and steam, and the
// state point the method takes each at. A plant file may give them as "auto"
// (the whole array or single elements), stage 2's two temperatures as
// { pressure = P }; the front end types them ("%g") from steam/ right before
// their stage runs, from the records of the stages before it.

enum class StateQuantity { temperature, pressure };

// Where a property is taken: a temperature (deg C) or pressure (kgf/cm2)
// that an earlier stage computed, per effect, or the pressure the file gives
// with the field.
struct StatePoint {
    int stage;             // whose result holds it; 0: the file gives it with the field
    std::string_view key;  // the result's member ("pressure" for one the file gives)
    StateQuantity quantity;
    double (*at)(const ChainRecords& chain, const PlantField& field);
};

// The field's effect of an earlier stage's result member, as a state point
// reads it.
template <auto Record, auto Member>
double resultAt(const ChainRecords& chain, const PlantField& field) {
    return (chain.*Record.*Member)[field.element];
}

// The boiling temperature of stage 2, where stage 3 takes water and solution.
inline constexpr StatePoint kStage2Boiling{
    2, "boilingTemp", StateQuantity::temperature,
    resultAt<&ChainRecords::stage2Result, &Stage2Result::boilingTemp>};

struct SteamField {
    int stage;
    std::string_view key;                 // the input record's member
    const char* property;                 // what is filled in, with its unit (code page 866)
    std::optional<double> (*of)(double);  // of steam/, at the state point
    double scale;                         // the field's unit per the function's
    StatePoint point;

    // Given as "auto", or as { pressure = P }.
    bool takesAuto() const { return point.stage != 0; }
    bool takesPressure() const { return point.stage == 0; }
};

// Every such field, in stage and field order.
std::span<const SteamField> steamFields();
// The row of stage n's key, or null.
const SteamField* findSteamField(int n, std::string_view key);

// The row that fills field f, when f is automatic; null otherwise.
inline const SteamField* filledSteamField(const PlantField& f) {
    return f.automatic ? f.steamRow : nullptr;
}

// Where a value comes from, for messages (code page 866):
// "secondaryVaporTemp расчета 2".
std::string pointText(const StatePoint& p);

// What a row fills and at which state point (code page 866): "теплота
// парообразования r, кДж/кг, при secondaryVaporTemp расчета 2".
std::string fillText(const SteamField& s);

// "heatingSteamTemp и condenserVaporTemp расчета 2" (code page 866): the
// fields that take a pressure, for messages.
std::string pressureFieldsText();
