#pragma once

#include <span>
#include <string>

// The saturation table of --steam in its three formats.

// The properties of saturated water and steam at one point.
struct SaturationRow {
    double t;               // °C
    double p;               // kgf/cm2 absolute
    double liquidDensity;   // kg/m3, of the boiling water
    double vaporDensity;    // kg/m3, of the dry saturated steam
    double liquidEnthalpy;  // kJ/kg
    double vaporEnthalpy;   // kJ/kg
    double heat;            // of vaporization, kJ/kg
};

enum class SaturationFormat { aligned, csv, json };

// The table of the rows, UTF-8. aligned: the headings with their units, then
// a line a row, in right-aligned columns, every value with at least six
// significant digits; csv: RFC 4180 (outputs/csv.h), a record of ASCII
// column names (the property and its unit), then a record a row; json: one
// document on one line, its "rows" an object a row by the same names. In csv
// and json a value is written so that it reads back as the same double. The
// last column is the heat of vaporization in J/kg.
std::string saturationTable(std::span<const SaturationRow> rows, SaturationFormat format);
