#include "batch/options.h"

#include <string_view>

#include "batch/echoed_text.h"
#include "tui/driver/cp866.h"

namespace {
std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

bool fail(std::string& error, const char* what, std::string_view arg) {
    error = utf8(what);
    error += " '";
    error += echoedText(arg);
    error += "'";
    return false;
}
}  // namespace

std::string usageText() {
    return utf8(
        "Использование:\n"
        "  evaporator                   диалоговый расчет\n"
        "  evaporator --template        исходный файл с данными примера установки\n"
        "                               (на стандартный вывод)\n"
        "  evaporator --batch ФАЙЛ [--report ОТЧЕТ] [--utf8]\n"
        "                               расчет по исходному файлу: отчет в PRN или в ОТЧЕТ\n"
        "                               (- = стандартный вывод, тогда результаты не\n"
        "                               выводятся), --utf8: отчет в UTF-8, а не в cp866\n"
        "  evaporator --help            эта справка\n"
        "  evaporator --version         название и версия программы\n"
        "Коды завершения: 0 - расчет выполнен, 1 - расчет отказал, 2 - ошибка в файле\n"
        "или в параметрах, 3 - не записан отчет или вывод.\n"_cp);
}

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    options = Options{};  // no mode among the arguments: the usage
    bool modeGiven = false, reportGiven = false;
    auto setMode = [&](Options::Mode mode, std::string_view arg) {
        if (modeGiven) return fail(error, "Лишний параметр"_cp, arg);
        options.mode = mode;
        modeGiven = true;
        return true;
    };
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i], value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        const bool takesValue = arg == "--batch" || arg == "--report";
        if (takesValue && !hasValue) {
            if (i + 1 == argc) return fail(error, "Не задано значение параметра"_cp, arg);
            value = argv[++i];
        } else if (!takesValue && hasValue) {
            return fail(error, "Параметр не имеет значения:"_cp, arg);
        }
        if (arg == "--help") {
            if (!setMode(Options::Mode::help, arg)) return false;
        } else if (arg == "--version") {
            if (!setMode(Options::Mode::version, arg)) return false;
        } else if (arg == "--template") {
            if (!setMode(Options::Mode::writeTemplate, arg)) return false;
        } else if (arg == "--batch") {
            if (!setMode(Options::Mode::batch, arg)) return false;
            options.inputFile = value;
        } else if (arg == "--report") {
            if (reportGiven) return fail(error, "Лишний параметр"_cp, arg);
            options.reportFile = value;
            reportGiven = true;
        } else if (arg == "--utf8") {
            options.utf8Report = true;
        } else {
            return fail(error, "Неизвестный параметр"_cp, arg);
        }
    }
    if (options.mode != Options::Mode::batch && (reportGiven || options.utf8Report))
        return fail(error, "Параметр действует только вместе с --batch:"_cp,
                    reportGiven ? "--report" : "--utf8");
    if (options.mode == Options::Mode::batch && options.inputFile.empty())
        return fail(error, "Не задан исходный файл"_cp, "--batch");
    if (!reportGiven) options.reportFile = "PRN";
    if (options.reportFile.empty()) return fail(error, "Не задан файл отчета"_cp, "--report");
    return true;
}
