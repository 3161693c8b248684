#pragma once

#include "solution/solute.h"

namespace solution {

// Caustic soda, NaOH in water.
extern const Solute kCausticSoda;

namespace naoh {

// The vapour pressure of the solution at concPct % by weight and tempC
// deg C, kPa (Olsson, Jernqvist and Aly; see naoh.cpp).
double vaporPressure(double concPct, double tempC);
// The boiling temperature of the solution at pKPa, deg C, from the same
// correlation solved for the temperature.
double boilingTemperature(double concPct, double pKPa);

}  // namespace naoh
}  // namespace solution
