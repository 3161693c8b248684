#pragma once

#include <string>
#include <string_view>

#include "core/dialog_items.h"

// Why a stage's calculation failed its floating-point check (code page
// 866): the first value of its result record, in the order of the layout's
// fields, that is not finite ("Stage6Result.heatTransferCoeff[3] = nan",
// effects from 1; stage 6's heatFlux[2][1] is effect 2's steam side), or,
// where all are finite, the exceptions the check counted (exceptions, as
// takenFpExceptions names them), or without any, ownStop: what stops the
// stage's calculation on its own.
std::string failureCause(std::string_view recordName, const DialogLayout& layout,
                         const void* record, const std::string& exceptions,
                         const std::string& ownStop);
