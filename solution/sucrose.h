#pragma once

#include "solution/solute.h"

namespace solution {

// Sugar, sucrose in water.
extern const Solute kSucrose;

}  // namespace solution
