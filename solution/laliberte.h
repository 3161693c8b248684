#pragma once

#include "solution/solute.h"

// The forms of Laliberte's model of aqueous solutions, one solute in water,
// with the mass fraction w of the solute and the temperature t in deg C:
//
// Density, M. Laliberte and W. E. Cooper, J. Chem. Eng. Data 49 (2004) 1141:
// the apparent density of the solute
//   rho_app = (c0 w + c1) exp(1e-6 (t + c4)^2) / (w + c2 + c3 t)   kg/m3
// and the solution 1/rho = (1 - w)/rho_water + w/rho_app.
//
// Viscosity, M. Laliberte, J. Chem. Eng. Data 52 (2007) 321:
//   eta_solute = exp((v1 w^v2 + v3) / (v4 t + 1)) / (v5 w^v6 + 1)   mPa s
// and ln eta = (1 - w) ln eta_water + w ln eta_solute, with the paper's water
//   eta_water = (t + 246) / ((0.05594 t + 5.2842) t + 137.37)   mPa s.
//
// Heat capacity, M. Laliberte, J. Chem. Eng. Data 54 (2009) 1725: the
// apparent heat capacity of the solute
//   cp_app = a1 exp(alpha) + a5 w^a6,
//   alpha = a2 t + a3 exp(0.01 t) + a4 w   kJ/(kg K)
// and cp = (1 - w) cp_water + w cp_app.
//
// The coefficients are those of the 2009 paper, which updates the density
// and viscosity coefficients of the earlier two; each solute's file gives its
// own. Water's density and heat capacity are IAPWS-IF97's
// (steam/), on the saturation line, which below 100 deg C differs from
// atmospheric pressure by less than 0.01 %.
namespace solution::laliberte {

// Water's properties bound every form to 0.01-350 deg C.
inline constexpr Range kLimit = {0, 100, 0.01, 350};

struct DensityCoefficients {
    double c0, c1, c2, c3, c4;
};
struct ViscosityCoefficients {
    double v1, v2, v3, v4, v5, v6;
};
struct HeatCapacityCoefficients {
    double a1, a2, a3, a4, a5, a6;
};

// At concPct % by weight and tempC deg C; NaN where water's properties are
// undefined (below 0.01 deg C or above 350 deg C).
double density(const DensityCoefficients& k, double concPct, double tempC);      // kg/m3
double viscosity(const ViscosityCoefficients& k, double concPct, double tempC);  // Pa s
double heatCapacity(const HeatCapacityCoefficients& k, double concPct,
                    double tempC);  // kJ/(kg K)

// Water's viscosity as the 2007 paper gives it, Pa s.
double waterViscosity(double tempC);

}  // namespace solution::laliberte
