#pragma once

#include <string>

// The shortest text that reads back as the same double ("0.3", "1e-05",
// "10000"); a not-a-number of either sign is "nan", the infinities "inf" and
// "-inf".
std::string shortestText(double value);
