#pragma once

#include "solution/solute.h"

namespace solution {

// Common salt, NaCl in water.
extern const Solute kCommonSalt;

}  // namespace solution
