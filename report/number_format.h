#pragma once

#include <string>

// The report's own text of a number: up to six fraction digits, fixed
// notation for decimal exponents -4 .. 6 and scientific notation otherwise,
// trailing zeros dropped ("1200", "3.141593", "1.234e-05", "1e+100").
// Not-a-number is "nan", infinities are "inf" and "-inf".
std::string reportNumberFormat(double value);
