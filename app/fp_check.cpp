#include "app/fp_check.h"

#include "app/fp_env.h"
#include "tui/driver/cp866.h"
#include "tui/message_box.h"

namespace {
void showFpMessage() {
    messageBox("Произошла ошибка в вычисляниях.\nПравильно задайте параметры."_cp,
               mfWarning | mfOKButton);
}
}  // namespace

bool fpCheck() {
    if (takeFpStatus() == FpStatus::ok) return true;
    showFpMessage();
    return false;
}

void reportFpFailure() {
    takeFpStatus();
    showFpMessage();
}
