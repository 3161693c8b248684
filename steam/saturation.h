#pragma once

#include <optional>

// Saturated water and steam after IAPWS-IF97 (steam/if97.h), in the units
// of the evaporator method: temperature in deg C, pressure in kgf/cm2
// absolute, density in kg/m3, enthalpy and heat of vaporization in kJ/kg.
// The liquid is region 1 and the vapour region 2 of the formulation, both at
// the saturation pressure of the temperature.
//
// Each function has a value only for an argument within the range below
// (bounds included); outside it, for NaN or an infinity it returns
// std::nullopt, and no floating-point exception flag is raised either way
// but inexact.
namespace steam {

// 1 kgf/cm2 in MPa, exactly.
inline constexpr double kMPaPerKgfCm2 = 0.0980665;

// The range, deg C: the triple point up to the end of region 1.
inline constexpr double kMinTemp = 0.01;
inline constexpr double kMaxTemp = 350;
// The range, kgf/cm2: the saturation pressures at kMinTemp and kMaxTemp, as
// saturationPressure returns them.
inline constexpr double kMinPressure = 0.0062371655969231405;
inline constexpr double kMaxPressure = 168.55056775355985;

// The saturation pressure at tC, kgf/cm2.
std::optional<double> saturationPressure(double tC);
// The saturation temperature at pKgf, deg C; within [kMinTemp, kMaxTemp].
std::optional<double> saturationTemperature(double pKgf);

// On the saturation line at tC:
std::optional<double> liquidDensity(double tC);     // rho', kg/m3
std::optional<double> vaporDensity(double tC);      // rho'', kg/m3
std::optional<double> liquidEnthalpy(double tC);    // h', kJ/kg
std::optional<double> vaporEnthalpy(double tC);     // h'', kJ/kg
std::optional<double> vaporizationHeat(double tC);  // r = h'' - h', kJ/kg

}  // namespace steam
