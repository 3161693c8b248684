#include "core/fp_check.h"

#include "core/fp_env.h"
#include "tui/driver/cp866.h"

namespace {
Outcome fpMessage() {
    return Outcome::warning("Произошла ошибка в вычисляниях.\nПравильно задайте параметры."_cp);
}
}  // namespace

Outcome fpCheck() { return takeFpStatus() == FpStatus::ok ? Outcome::ok() : fpMessage(); }

Outcome fpFailure() {
    takeFpStatus();
    return fpMessage();
}
