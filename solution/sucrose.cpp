#include "solution/sucrose.h"

#include "solution/laliberte.h"

namespace solution {
namespace sucrose {
namespace {

// M. Laliberte, J. Chem. Eng. Data 54 (2009) 1725, sucrose; the paper gives
// no heat capacity for it.
constexpr laliberte::DensityCoefficients kDensity = {
    532.919899042424, 13692.5881480438, 12.6127261369233, 0.0266415899284128, 649.049186827162};
constexpr laliberte::ViscosityCoefficients kViscosity = {16.2391830818804, 1.46930910938613,
                                                         3.28485782809427, 0.0102845759149181,
                                                         33.9389495762169, 2.28172425556793};

double density(double c, double t) { return laliberte::density(kDensity, c, t); }
double viscosity(double c, double t) { return laliberte::viscosity(kViscosity, c, t); }

constexpr Correlation kDensityCorrelation = {
    Property::density,
    density,
    {0, 50.66, 15, 55},
    laliberte::kLimit,
    true,
    "M. Laliberte, W. E. Cooper, J. Chem. Eng. Data 49 (2004) 1141, with the coefficients of "
    "M. Laliberte, J. Chem. Eng. Data 54 (2009) 1725",
    "the paper's deviations were not at hand; within 0.05 % of the CRC Handbook at "
    "20 deg C, 10-50 %",
};

constexpr Correlation kViscosityCorrelation = {
    Property::viscosity,
    viscosity,
    {0, 50.66, 15, 55},
    laliberte::kLimit,
    true,
    "M. Laliberte, J. Chem. Eng. Data 52 (2007) 321, with the coefficients of "
    "M. Laliberte, J. Chem. Eng. Data 54 (2009) 1725",
    "the paper's deviations were not at hand; within 2.5 % of the CRC Handbook at "
    "20 deg C, 10-50 %",
};

}  // namespace
}  // namespace sucrose

constinit const Solute kSucrose = {
    "sucrose",
    "sugar (sucrose)",
    {{
        {nullptr,
         "no boiling point table or correlation of sucrose solutions at atmospheric pressure "
         "was found in a source that could be checked"},
        {&sucrose::kDensityCorrelation, ""},
        {nullptr,
         "Laliberte's model gives no heat capacity for sucrose, and no other source "
         "was found that could be checked"},
        {nullptr,
         "no integral heat of dissolution of sucrose over concentration was found in a source "
         "that could be checked"},
        {&sucrose::kViscosityCorrelation, ""},
        {nullptr,
         "no correlation or table of the thermal conductivity of sucrose solutions was found "
         "in a source that could be checked"},
        {nullptr,
         "no correlation or table of the surface tension of sucrose solutions was found in a "
         "source that could be checked"},
    }},
};

}  // namespace solution
