#include "core/fp_check.h"

#include "core/cp866.h"
#include "core/fp_env.h"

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

bool isFpFailure(const Outcome& outcome) {
    return outcome.kind == Outcome::Kind::warning && outcome.message == fpMessage().message;
}
