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
        "4 - --iterate: расчет не сошелся.\n"
        "Файлы: PRN - отчет (диалоговый расчет, Alt-P, и --batch без --report) в текущем\n"
        "каталоге, в cp866: iconv -f CP866 -t UTF-8 PRN.\n"
        "Окружение: TERM - терминал диалогового расчета; LC_ALL, LC_CTYPE, LANG - его\n"
        "кодировка; LINES, COLUMNS - размер экрана, если терминал его не сообщает.\n"
        "Примеры:\n"
        "  evaporator --template > plant.toml && evaporator --batch plant.toml\n"
        "  evaporator --batch plant.toml --results json | python3 -m json.tool\n"
        "  evaporator --batch - --report - --utf8 < plant.toml | less\n"
        "  evaporator --batch plant.toml --sweep stage1.finalConc=20:40:5 > sweep.csv\n"
        "  evaporator --steam t=60:160:10 --results csv > steam.csv\n"_cp;
    return cp866::toUtf8(text);
}
