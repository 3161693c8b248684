#include "cli/options.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "core/number_text.h"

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
        "  evaporator --template[=auto] исходный файл с данными примера установки\n"
        "                               (на стандартный вывод); =auto: свойства воды\n"
        "                               и пара - \"auto\", температуры расчета 2 -\n"
        "                               { pressure = P }, их заполняет --batch\n"
        "  evaporator --batch ФАЙЛ [--report ОТЧЕТ] [--utf8] [--write-plant ФАЙЛ2]\n"
        "             [--iterate [--tolerance ПРОЦЕНТ] [--max-passes N]]\n"
        "                               расчет по исходному файлу: отчет в PRN или в ОТЧЕТ\n"
        "                               (- = стандартный вывод, тогда результаты не\n"
        "                               выводятся), --utf8: отчет в UTF-8, а не в cp866;\n"
        "                               --write-plant: набранные значения в ФАЙЛ2;\n"
        "                               --iterate: расчеты 4 - 7 повторяются с нагрузками\n"
        "                               расчета 5 и коэффициентами расчета 6, пока\n"
        "                               поверхности корпусов не совпадут с точностью\n"
        "                               --tolerance (2 %), но не более --max-passes (20) раз\n"
        "  evaporator --batch ФАЙЛ ... [--results json] [--plot ГРАФИК.svg]\n"
        "                               --results json: результаты одним документом JSON;\n"
        "                               --plot: температуры и поверхности корпусов в SVG\n"
        "  evaporator --batch ФАЙЛ --sweep КЛЮЧ=ОТ:ДО:ШАГ [--sweep КЛЮЧ=З1,З2,...]\n"
        "             [--jobs N] [--results json] [--plot ГРАФИК.svg] [--iterate ...]\n"
        "                               перебор значений полей (КЛЮЧ как в файле:\n"
        "                               stage1.finalConc, stage2.normalDepression[3]) по\n"
        "                               сетке всех ключей: по строке CSV (или JSON) на\n"
        "                               точку, без отчета; N потоков (по числу ядер);\n"
        "                               --plot: поверхность, расход пара, экономия пара и\n"
        "                               число трубок по первому ключу в SVG\n"
        "  evaporator --steam t=T|p=P|t=ОТ:ДО:ШАГ|p=ОТ:ДО:ШАГ\n"
        "                               свойства воды и пара на линии насыщения\n"
        "                               (IAPWS-IF97): t в С, p в кгс/см2 (абс.)\n"
        "  evaporator --help            эта справка\n"
        "  evaporator --version         название и версия программы\n"
        "Коды завершения: 0 - расчет выполнен, 1 - расчет отказал, 2 - ошибка в файле\n"
        "или в параметрах, 3 - не записан отчет, график или вывод,\n"
        "4 - --iterate: расчет не сошелся.\n"_cp);
}

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    options = Options{};  // no mode among the arguments: the usage
    bool modeGiven = false, reportGiven = false, plantGiven = false, toleranceGiven = false,
         passesGiven = false, resultsGiven = false, jobsGiven = false;
    auto setMode = [&](Options::Mode mode, std::string_view arg) {
        if (modeGiven) return fail(error, "Лишний параметр"_cp, arg);
        options.mode = mode;
        modeGiven = true;
        return true;
    };
    auto once = [&](bool& given, std::string_view arg) {
        if (given) return fail(error, "Лишний параметр"_cp, arg);
        given = true;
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
        const bool takesValue = arg == "--batch" || arg == "--report" || arg == "--tolerance" ||
                                arg == "--max-passes" || arg == "--write-plant" ||
                                arg == "--steam" || arg == "--results" || arg == "--sweep" ||
                                arg == "--jobs" || arg == "--plot";
        if (takesValue && !hasValue) {
            if (i + 1 == argc) return fail(error, "Не задано значение параметра"_cp, arg);
            value = argv[++i];
        } else if (!takesValue && hasValue && arg != "--template") {
            return fail(error, "Параметр не имеет значения:"_cp, arg);
        }
        if (arg == "--help") {
            if (!setMode(Options::Mode::help, arg)) return false;
        } else if (arg == "--version") {
            if (!setMode(Options::Mode::version, arg)) return false;
        } else if (arg == "--template") {
            if (!setMode(Options::Mode::writeTemplate, arg)) return false;
            if (hasValue && value != "auto")
                return fail(error, "Ожидается --template или --template=auto, а не"_cp, argv[i]);
            options.autoValues = hasValue;
        } else if (arg == "--batch") {
            if (!setMode(Options::Mode::batch, arg)) return false;
            options.inputFile = value;
        } else if (arg == "--steam") {
            if (!setMode(Options::Mode::steam, arg)) return false;
            options.steamPoints = value;
        } else if (arg == "--report") {
            if (!once(reportGiven, arg)) return false;
            options.reportFile = value;
        } else if (arg == "--utf8") {
            options.utf8Report = true;
        } else if (arg == "--results") {
            if (!once(resultsGiven, arg)) return false;
            if (value != "json" && value != "text")
                return fail(error, "--results: нужно json или text, а не"_cp, value);
            options.results = value == "json" ? Options::Results::json : Options::Results::text;
        } else if (arg == "--sweep") {
            options.sweeps.emplace_back(value);
        } else if (arg == "--jobs") {
            if (!once(jobsGiven, arg)) return false;
            if (!readWholeNumber(value, options.jobs) || options.jobs < 1 ||
                options.jobs > kMaxJobs)
                return fail(error,
                            (std::string("--jobs: нужно целое число от 1 до "_cp) +
                             std::to_string(kMaxJobs) + ", а не"_cp)
                                .c_str(),
                            value);
        } else if (arg == "--plot") {
            if (!options.plotFile.empty()) return fail(error, "Лишний параметр"_cp, arg);
            if (value.empty() || value == "-")
                return fail(error, "--plot: нужно имя файла, а не"_cp, value);
            options.plotFile = value;
        } else if (arg == "--iterate") {
            options.design.iterate = true;
        } else if (arg == "--tolerance") {
            double percent = 0;
            if (!once(toleranceGiven, arg)) return false;
            if (!readWholeNumber(value, percent) || !std::isfinite(percent) || !(percent > 0))
                return fail(error, "Допуск --tolerance должен быть положительным числом:"_cp,
                            value);
            options.design.tolerance = percent / 100;
        } else if (arg == "--max-passes") {
            if (!once(passesGiven, arg)) return false;
            if (!readWholeNumber(value, options.design.maxPasses) || options.design.maxPasses <= 0)
                return fail(error, "Число --max-passes должно быть целым положительным:"_cp, value);
        } else if (arg == "--write-plant") {
            if (!once(plantGiven, arg)) return false;
            options.plantFile = value;
            if (value.empty()) return fail(error, "Не задан файл"_cp, arg);
        } else {
            return fail(error, "Неизвестный параметр"_cp, arg);
        }
    }
    if (options.mode != Options::Mode::batch) {
        const std::pair<bool, const char*> batchOnly[] = {{reportGiven, "--report"},
                                                          {options.utf8Report, "--utf8"},
                                                          {options.design.iterate, "--iterate"},
                                                          {toleranceGiven, "--tolerance"},
                                                          {passesGiven, "--max-passes"},
                                                          {plantGiven, "--write-plant"},
                                                          {resultsGiven, "--results"},
                                                          {!options.sweeps.empty(), "--sweep"},
                                                          {jobsGiven, "--jobs"},
                                                          {!options.plotFile.empty(), "--plot"}};
        for (const auto& [given, name] : batchOnly)
            if (given) return fail(error, "Параметр действует только вместе с --batch:"_cp, name);
    }
    if (jobsGiven && options.sweeps.empty())
        return fail(error, "Параметр действует только вместе с --sweep:"_cp, "--jobs");
    if (!options.sweeps.empty() && (reportGiven || options.utf8Report || plantGiven))
        return fail(error, "При переборе отчет не пишется:"_cp,
                    reportGiven          ? "--report"
                    : options.utf8Report ? "--utf8"
                                         : "--write-plant");
    if (passesGiven && !options.design.iterate)
        return fail(error, "Параметр действует только вместе с --iterate:"_cp, "--max-passes");
    if (options.mode == Options::Mode::batch && options.inputFile.empty())
        return fail(error, "Не задан исходный файл"_cp, "--batch");
    if (!reportGiven) options.reportFile = "PRN";
    if (options.reportFile.empty()) return fail(error, "Не задан файл отчета"_cp, "--report");
    if (options.results == Options::Results::json && options.reportFile == "-")
        return fail(error, "Стандартный вывод занят документом JSON:"_cp, "--report -");
    if (options.results == Options::Results::json && options.plantFile == "-")
        return fail(error, "Стандартный вывод занят документом JSON:"_cp, "--write-plant -");
    if (options.reportFile == "-" && options.plantFile == "-")
        return fail(error, "Стандартный вывод один, а задан дважды:"_cp, "--write-plant -");
    return true;
}
