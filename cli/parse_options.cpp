#include "cli/parse_options.h"

#include <unistd.h>

#include <vector>

#include "cli/option_table.h"
#include "core/cp866.h"
#include "report/stream_name.h"

namespace {

// Which rows were given.
class Given {
public:
    Given() : rows(optionRows().size()) {}
    void set(const OptionRow& row) { rows[index(row)] = true; }
    bool operator[](std::string_view name) const { return rows[index(*findOption(name))]; }

private:
    static std::size_t index(const OptionRow& row) {
        return static_cast<std::size_t>(&row - optionRows().data());
    }
    std::vector<bool> rows;
};

// The option of a row given where it does not belong; the rules in the order
// they are checked.
bool refuseMisplaced(const Options& options, const Given& given, std::string& error) {
    const auto rows = optionRows();
    for (const OptionRow& r : rows)
        if (!r.isMode && given[r.name] && r.mode != options.mode &&
            !(r.steamToo && options.mode == Options::Mode::steam))
            return refuseOption(error,
                                r.mode != Options::Mode::batch
                                    ? "Параметр действует только вместе с исходным файлом:"_cp
                                : r.steamToo
                                    ? "Параметр действует только вместе с --batch или --steam:"_cp
                                    : "Параметр действует только вместе с --batch:"_cp,
                                r.name);
    const auto needs = [&](std::string_view needed) {
        for (const OptionRow& r : rows)
            if (r.needs == needed && given[r.name] && !given[needed])
                return refuseOption(
                    error,
                    ("Параметр действует только вместе с "_cp + std::string(needed) + ":").c_str(),
                    r.name);
        return true;
    };
    if (!needs("--sweep")) return false;
    if (given["--sweep"])
        for (const OptionRow& r : rows)
            if (r.writesReport && given[r.name])
                return refuseOption(error, "При переборе отчет не пишется:"_cp, r.name);
    return needs("--iterate");
}

}  // namespace

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    options = Options{};  // no mode among the arguments: the usage
    Given given;
    bool modeGiven = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The points of --solution follow it.
        if (options.mode == Options::Mode::solution && !argument.starts_with("-")) {
            options.solutionPoints.emplace_back(argument);
            continue;
        }
        std::string_view name = argument, value;
        bool hasValue = false;
        if (const auto eq = name.find('=');
            name.starts_with("--") && eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        // A plant file for the interactive program.
        if (!argument.starts_with('-')) {
            if (modeGiven) return refuseOption(error, "Лишний параметр"_cp, argument);
            modeGiven = true;
            options.mode = Options::Mode::interactive;
            options.inputFile = argument;
            continue;
        }
        const OptionRow* row = findOption(name);
        const OptionRow::Value takes = row ? row->value : OptionRow::Value::none;
        if (takes == OptionRow::Value::required && !hasValue) {
            if (i + 1 == argc) return refuseOption(error, "Не задано значение параметра"_cp, name);
            value = argv[++i];
        } else if (takes == OptionRow::Value::none && hasValue) {
            return refuseOption(error, "Параметр не имеет значения:"_cp, name);
        }
        if (!row) return refuseOption(error, "Неизвестный параметр"_cp, name);
        const bool again = row->isMode ? modeGiven : given[row->name];
        if (again && (row->isMode || row->once))
            return refuseOption(error, "Лишний параметр"_cp, name);
        given.set(*row);
        if (row->isMode) {
            modeGiven = true;
            options.mode = row->mode;
        }
        if (!row->take(options, value, argument, error)) return false;
    }
    if (!refuseMisplaced(options, given, error)) return false;
    if (options.mode == Options::Mode::batch && options.results == Options::Results::csv &&
        options.sweeps.empty())
        return refuseOption(error, "CSV пишут только --steam и --sweep:"_cp, "--results csv");
    if (options.mode == Options::Mode::batch && options.inputFile.empty())
        return refuseOption(error, "Не задан исходный файл"_cp, "--batch");
    if (!given["--report"]) options.reportFile = "PRN";
    if (options.reportFile.empty())
        return refuseOption(error, "Не задан файл отчета"_cp, "--report");
    // A name of standard output is standard output, as "-" is.
    for (std::string* file : {&options.reportFile, &options.plantFile})
        if (!file->empty() && streamDescriptor(*file) == STDOUT_FILENO) *file = "-";
    if (options.results == Options::Results::json && options.reportFile == "-")
        return refuseOption(error, "Стандартный вывод занят документом JSON:"_cp, "--report -");
    if (options.results == Options::Results::json && options.plantFile == "-")
        return refuseOption(error, "Стандартный вывод занят документом JSON:"_cp,
                            "--write-plant -");
    if (options.reportFile == "-" && options.plantFile == "-")
        return refuseOption(error, "Стандартный вывод один, а задан дважды:"_cp, "--write-plant -");
    return true;
}
