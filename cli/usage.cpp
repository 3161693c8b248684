#include "cli/usage.h"

#include "cli/option_table.h"
#include "core/cp866.h"

std::string usageText() {
    std::string text =
        "Использование:\n"
        "  evaporator                   диалоговый расчет\n"_cp;
    for (const OptionRow& r : optionRows())
        if (r.usage) text += r.usage;
    text +=
        "Коды завершения: 0 - расчет выполнен, 1 - расчет отказал, 2 - ошибка в файле\n"
        "или в параметрах, 3 - не записан отчет, график или вывод,\n"
        "4 - --iterate: расчет не сошелся.\n"_cp;
    return cp866::toUtf8(text);
}
