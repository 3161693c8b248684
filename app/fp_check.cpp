#include "app/fp_check.h"

#include "app/fp_env.h"
#include "tui/driver/cp866.h"
#include "tui/message_box.h"

bool fpCheck() {
    if (takeFpStatus() == FpStatus::ok) return true;
    messageBox("Произошла ошибка в вычисляниях.\nПравильно задайте параметры."_cp,
               mfWarning | mfOKButton);
    return false;
}
