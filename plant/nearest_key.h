#pragma once

#include <span>
#include <string_view>

// The known key a mistyped one most likely meant: one that differs from it
// only in case, else the one fewest edits away (a letter inserted, left out,
// replaced, or two neighbours swapped; case ignored), at most a third of the
// known key's length and at least one. Empty when none is that near or two
// are equally near.
std::string_view nearestKey(std::string_view key, std::span<const std::string_view> known);
