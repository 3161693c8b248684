#pragma once

#include <span>
#include <string_view>

#include "solution/solute.h"

namespace solution {

// Every solute, in the order the program lists them. Adding one is its own
// file (solution/NAME.h and .cpp defining its Solute) and one line here.
std::span<const Solute* const> allSolutes();

// The solute of that key ("NaOH"; letters match in case), or null.
const Solute* findSolute(std::string_view key);

}  // namespace solution
