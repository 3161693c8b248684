#include "cli/option_table.h"

#include <algorithm>
#include <cmath>

#include "core/cp866.h"
#include "core/echoed_text.h"
#include "core/number_text.h"

namespace {

using Value = OptionRow::Value;
using Mode = Options::Mode;

bool none(Options&, std::string_view, std::string_view, std::string&) { return true; }

bool takeTemplate(Options& o, std::string_view value, std::string_view argument,
                  std::string& error) {
    o.autoValues = argument.find('=') != std::string_view::npos;
    if (o.autoValues && value != "auto")
        return refuseOption(error, "Ожидается --template или --template=auto, а не"_cp, argument);
    return true;
}

bool takeResults(Options& o, std::string_view value, std::string_view, std::string& error) {
    if (value == "text")
        o.results = Options::Results::text;
    else if (value == "json")
        o.results = Options::Results::json;
    else if (value == "csv")
        o.results = Options::Results::csv;
    else
        return refuseOption(error, "--results: нужно text, json или csv, а не"_cp, value);
    return true;
}

bool takeJobs(Options& o, std::string_view value, std::string_view, std::string& error) {
    if (!readWholeNumber(value, o.jobs) || o.jobs < 1 || o.jobs > kMaxJobs)
        return refuseOption(error,
                            (std::string("--jobs: нужно целое число от 1 до "_cp) +
                             std::to_string(kMaxJobs) + ", а не"_cp)
                                .c_str(),
                            value);
    return true;
}

bool takePlot(Options& o, std::string_view value, std::string_view, std::string& error) {
    if (value.empty() || value == "-")
        return refuseOption(error, "--plot: нужно имя файла, а не"_cp, value);
    o.plotFile = value;
    return true;
}

bool takeTolerance(Options& o, std::string_view value, std::string_view, std::string& error) {
    double percent = 0;
    if (!readWholeNumber(value, percent) || !std::isfinite(percent) || !(percent > 0))
        return refuseOption(error, "Допуск --tolerance должен быть положительным числом:"_cp,
                            value);
    o.design.tolerance = percent / 100;
    return true;
}

bool takeMaxPasses(Options& o, std::string_view value, std::string_view, std::string& error) {
    if (!readWholeNumber(value, o.design.maxPasses) || o.design.maxPasses <= 0)
        return refuseOption(error, "Число --max-passes должно быть целым положительным:"_cp, value);
    return true;
}

bool takeWritePlant(Options& o, std::string_view value, std::string_view, std::string& error) {
    o.plantFile = value;
    if (value.empty()) return refuseOption(error, "Не задан файл"_cp, "--write-plant");
    return true;
}

constexpr OptionRow kOptions[] = {
    {"--read-only", Value::none, false, Mode::interactive, true, "", false,
     [](Options& o, std::string_view, std::string_view, std::string&) {
         o.readOnly = true;
         return true;
     },
     "  evaporator [--read-only] ФАЙЛ\n"
     "                               диалоговый расчет с текстами исходного файла в\n"
     "                               полях; при выходе набранное записывается в ФАЙЛ\n"
     "                               (--read-only: не записывается)\n"_cp},
    {"--template", Value::optional, true, Mode::writeTemplate, true, "", false, takeTemplate,
     "  evaporator --template[=auto] исходный файл с данными примера установки\n"
     "                               (на стандартный вывод); =auto: свойства воды,\n"
     "                               пара и раствора - \"auto\", температуры расчета 2 -\n"
     "                               { pressure = P }, их заполняет --batch\n"_cp},
    {"--batch", Value::required, true, Mode::batch, true, "", false,
     [](Options& o, std::string_view value, std::string_view, std::string&) {
         o.inputFile = value;
         return true;
     },
     "  evaporator --batch ФАЙЛ [--report ОТЧЕТ] [--utf8] [--write-plant ФАЙЛ2]\n"
     "             [--iterate [--tolerance ПРОЦЕНТ] [--max-passes N]]\n"
     "                               расчет по исходному файлу: отчет в PRN или в ОТЧЕТ\n"
     "                               (- = стандартный вывод, тогда результаты не\n"
     "                               выводятся), --utf8: отчет в UTF-8, а не в cp866;\n"
     "                               --write-plant: набранные значения в ФАЙЛ2;\n"
     "                               --iterate: расчеты 4 - 7 повторяются с нагрузками\n"
     "                               расчета 5 и коэффициентами расчета 6, пока\n"
     "                               поверхности корпусов не совпадут с точностью\n"
     "                               --tolerance (2 %), но не более --max-passes (20) раз\n"_cp},
    {"--report", Value::required, false, Mode::batch, true, "", true,
     [](Options& o, std::string_view value, std::string_view, std::string&) {
         o.reportFile = value;
         return true;
     },
     nullptr},
    {"--utf8", Value::none, false, Mode::batch, false, "", true,
     [](Options& o, std::string_view, std::string_view, std::string&) {
         o.utf8Report = true;
         return true;
     },
     nullptr},
    {"--iterate", Value::none, false, Mode::batch, false, "", false,
     [](Options& o, std::string_view, std::string_view, std::string&) {
         o.design.iterate = true;
         return true;
     },
     nullptr},
    {"--tolerance", Value::required, false, Mode::batch, true, "", false, takeTolerance, nullptr},
    {"--max-passes", Value::required, false, Mode::batch, true, "--iterate", false, takeMaxPasses,
     nullptr},
    {"--write-plant", Value::required, false, Mode::batch, true, "", true, takeWritePlant, nullptr},
    {"--results", Value::required, false, Mode::batch, true, "", false, takeResults,
     "  evaporator --batch ФАЙЛ ... [--results json] [--plot ГРАФИК.svg]\n"
     "                               --results json: результаты одним документом JSON;\n"
     "                               --plot: температуры и поверхности корпусов в SVG\n"_cp,
     "", true},
    {"--sweep", Value::required, false, Mode::batch, false, "", false,
     [](Options& o, std::string_view value, std::string_view, std::string&) {
         o.sweeps.emplace_back(value);
         return true;
     },
     "  evaporator --batch ФАЙЛ --sweep КЛЮЧ=ОТ:ДО:ШАГ [--sweep КЛЮЧ=З1,З2,...]\n"
     "             [--jobs N] [--results json] [--plot ГРАФИК.svg] [--iterate ...]\n"
     "                               перебор значений полей (КЛЮЧ как в файле:\n"
     "                               stage1.finalConc, stage2.normalDepression[3]) по\n"
     "                               сетке всех ключей: по строке CSV (или JSON) на\n"
     "                               точку, без отчета; N потоков (по числу ядер);\n"
     "                               --plot: поверхность, расход пара, экономия пара и\n"
     "                               число трубок по первому ключу в SVG\n"_cp},
    {"--jobs", Value::required, false, Mode::batch, true, "--sweep", false, takeJobs, nullptr},
    {"--plot", Value::required, false, Mode::batch, true, "", false, takePlot, nullptr},
    {"--steam", Value::required, true, Mode::steam, true, "", false,
     [](Options& o, std::string_view value, std::string_view, std::string&) {
         o.steamPoints = value;
         return true;
     },
     "  evaporator --steam t=T|p=P|t=ОТ:ДО:ШАГ|p=ОТ:ДО:ШАГ [--results csv|json]\n"
     "                               свойства воды и пара на линии насыщения\n"
     "                               (IAPWS-IF97): t в С, p в кгс/см2 (абс.);\n"
     "                               --results: таблица в CSV или JSON\n"_cp},
    {"--solution", Value::required, true, Mode::solution, true, "", false,
     [](Options& o, std::string_view value, std::string_view, std::string&) {
         o.solute = value;
         return true;
     },
     "  evaporator --solution ВЕЩЕСТВО c=C t=T|list\n"
     "                               свойства раствора (c в %вес, t в С, каждое -\n"
     "                               число или ОТ:ДО:ШАГ) по корреляциям; list -\n"
     "                               вещества, их свойства и области данных\n"_cp},
    {"--help", Value::none, true, Mode::help, true, "", false, none,
     "  evaporator -h, --help        эта справка\n"_cp, "-h"},
    {"--version", Value::none, true, Mode::version, true, "", false, none,
     "  evaporator -V, --version     название и версия программы\n"_cp, "-V"},
};

}  // namespace

std::span<const OptionRow> optionRows() { return kOptions; }

const OptionRow* findOption(std::string_view name) {
    const auto* row =
        std::find_if(std::begin(kOptions), std::end(kOptions), [&](const OptionRow& r) {
            return r.name == name || (!r.shortName.empty() && r.shortName == name);
        });
    return row == std::end(kOptions) ? nullptr : row;
}

bool refuseOption(std::string& error, const char* cp866Message, std::string_view argument) {
    error = cp866::toUtf8(cp866Message);
    error += " '";
    error += echoedText(argument);
    error += "'";
    return false;
}
