#include "batch/options.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "tui/driver/cp866.h"

namespace {
std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

bool fail(std::string& error, const char* what, std::string_view arg) {
    error = utf8(what);
    error += " '";
    error += arg;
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
        "  evaporator --batch ФАЙЛ [--report ОТЧЕТ] [--utf8] [--results json]\n"
        "             [--plot ГРАФИК.svg]\n"
        "                               расчет по исходному файлу: отчет в PRN или в ОТЧЕТ\n"
        "                               (- = стандартный вывод, тогда результаты не\n"
        "                               выводятся), --utf8: отчет в UTF-8, а не в cp866;\n"
        "                               --results json: результаты одним документом JSON;\n"
        "                               --plot: температуры и поверхности корпусов в SVG\n"
        "  evaporator --batch ФАЙЛ --sweep КЛЮЧ=ОТ:ДО:ШАГ [--sweep КЛЮЧ=З1,З2,...]\n"
        "             [--jobs N] [--results json] [--plot ГРАФИК.svg]\n"
        "                               перебор значений полей (КЛЮЧ как в файле:\n"
        "                               stage1.finalConc, stage2.normalDepression[3]) по\n"
        "                               сетке всех ключей: по строке CSV (или JSON) на\n"
        "                               точку, без отчета; N потоков (по числу ядер);\n"
        "                               --plot: поверхность, расход пара, экономия пара и\n"
        "                               число трубок по первому ключу в SVG\n"
        "  evaporator --help            эта справка\n"
        "  evaporator --version         название и версия программы\n"
        "Коды завершения: 0 - расчет выполнен, 1 - расчет отказал, 2 - ошибка в файле\n"
        "или в параметрах, 3 - отчет или график не записан.\n"_cp);
}

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    options = Options{};  // no mode among the arguments: the usage
    bool modeGiven = false, reportGiven = false, resultsGiven = false, jobsGiven = false;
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
        const bool takesValue = arg == "--batch" || arg == "--report" || arg == "--results" ||
                                arg == "--sweep" || arg == "--jobs" || arg == "--plot";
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
        } else if (arg == "--results") {
            if (resultsGiven) return fail(error, "Лишний параметр"_cp, arg);
            if (value != "json" && value != "text")
                return fail(error, "--results: нужно json или text, а не"_cp, value);
            options.results = value == "json" ? Options::Results::json : Options::Results::text;
            resultsGiven = true;
        } else if (arg == "--sweep") {
            options.sweeps.emplace_back(value);
        } else if (arg == "--jobs") {
            if (jobsGiven) return fail(error, "Лишний параметр"_cp, arg);
            const auto r = std::from_chars(value.data(), value.data() + value.size(), options.jobs);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || options.jobs < 1 ||
                options.jobs > kMaxJobs)
                return fail(error,
                            (std::string("--jobs: нужно целое число от 1 до "_cp) +
                             std::to_string(kMaxJobs) + ", а не"_cp)
                                .c_str(),
                            value);
            jobsGiven = true;
        } else if (arg == "--plot") {
            if (!options.plotFile.empty()) return fail(error, "Лишний параметр"_cp, arg);
            if (value.empty() || value == "-")
                return fail(error, "--plot: нужно имя файла, а не"_cp, value);
            options.plotFile = value;
        } else {
            return fail(error, "Неизвестный параметр"_cp, arg);
        }
    }
    if (options.mode != Options::Mode::batch) {
        const std::pair<bool, const char*> batchOnly[] = {
            {reportGiven, "--report"},   {options.utf8Report, "--utf8"},
            {resultsGiven, "--results"}, {!options.sweeps.empty(), "--sweep"},
            {jobsGiven, "--jobs"},       {!options.plotFile.empty(), "--plot"}};
        for (const auto& [given, name] : batchOnly)
            if (given) return fail(error, "Параметр действует только вместе с --batch:"_cp, name);
    }
    if (jobsGiven && options.sweeps.empty())
        return fail(error, "Параметр действует только вместе с --sweep:"_cp, "--jobs");
    if (!options.sweeps.empty() && (reportGiven || options.utf8Report))
        return fail(error, "При переборе отчет не пишется:"_cp,
                    reportGiven ? "--report" : "--utf8");
    if (options.mode == Options::Mode::batch && options.inputFile.empty())
        return fail(error, "Не задан исходный файл"_cp, "--batch");
    if (!reportGiven) options.reportFile = "PRN";
    if (options.reportFile.empty()) return fail(error, "Не задан файл отчета"_cp, "--report");
    if (options.results == Options::Results::json && options.reportFile == "-")
        return fail(error, "Стандартный вывод занят документом JSON:"_cp, "--report -");
    return true;
}
