#include "steam/saturation.h"

#include <algorithm>
#include <cmath>

#include "steam/if97.h"

namespace steam {
namespace {

constexpr double kZeroCelsius = 273.15;  // K

// Quiet comparisons: a NaN is outside and raises no invalid operation.
bool within(double x, double lo, double hi) {
    return std::isgreaterequal(x, lo) && std::islessequal(x, hi);
}

// property(p MPa, T K) on the saturation line at tC, if tC is in range.
template <class Property>
std::optional<double> onSaturationLine(double tC, Property property) {
    if (!within(tC, kMinTemp, kMaxTemp)) return std::nullopt;
    const double tK = tC + kZeroCelsius;
    return property(if97::saturationPressure(tK), tK);
}

}  // namespace

std::optional<double> saturationPressure(double tC) {
    return onSaturationLine(tC, [](double p, double) { return p / kMPaPerKgfCm2; });
}

std::optional<double> saturationTemperature(double pKgf) {
    if (!within(pKgf, kMinPressure, kMaxPressure)) return std::nullopt;
    const double tC = if97::saturationTemperature(pKgf * kMPaPerKgfCm2) - kZeroCelsius;
    // The backward equation inverts the forward one up to rounding; the
    // clamp keeps a bound's rounding inside the temperature range.
    return std::clamp(tC, kMinTemp, kMaxTemp);
}

std::optional<double> liquidDensity(double tC) {
    return onSaturationLine(tC, [](double p, double t) { return 1 / if97::region1Volume(p, t); });
}

std::optional<double> vaporDensity(double tC) {
    return onSaturationLine(tC, [](double p, double t) { return 1 / if97::region2Volume(p, t); });
}

std::optional<double> liquidEnthalpy(double tC) {
    return onSaturationLine(tC, [](double p, double t) { return if97::region1Enthalpy(p, t); });
}

std::optional<double> vaporEnthalpy(double tC) {
    return onSaturationLine(tC, [](double p, double t) { return if97::region2Enthalpy(p, t); });
}

std::optional<double> vaporizationHeat(double tC) {
    return onSaturationLine(tC, [](double p, double t) {
        return if97::region2Enthalpy(p, t) - if97::region1Enthalpy(p, t);
    });
}

}  // namespace steam
