#pragma once

#include <string>
#include <string_view>

// Longest echo of input in a message, in characters.
inline constexpr int kEchoLength = 80;

// Input (UTF-8, perhaps malformed) as a one-line message echoes it: control
// characters and bytes that are no UTF-8 escaped (\n, \t, \r, \xHH, \u0085),
// and cut after limit characters with "…".
std::string echoedText(std::string_view input, int limit = kEchoLength);
