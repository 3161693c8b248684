#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/parse_options.h"
#include "cli/usage.h"

namespace {

struct OptionsCase {
    std::vector<const char*> args;
    bool ok;
    Options::Mode mode;
    std::string input, report;
    bool utf8;
    std::string error;  // the start of the error
};

TEST(OptionsTest, ArgumentsGiveTheirModeOrARefusal) {
    using M = Options::Mode;
    const OptionsCase cases[] = {
        {{"--help"}, true, M::help, "", "PRN", false, ""},
        {{"--version"}, true, M::version, "", "PRN", false, ""},
        {{"-h"}, true, M::help, "", "PRN", false, ""},
        {{"-V"}, true, M::version, "", "PRN", false, ""},
        {{"--template"}, true, M::writeTemplate, "", "PRN", false, ""},
        {{"--batch", "p.toml"}, true, M::batch, "p.toml", "PRN", false, ""},
        {{"--batch=p.toml", "--utf8"}, true, M::batch, "p.toml", "PRN", true, ""},
        {{"--utf8", "--report", "-", "--batch", "p.toml"}, true, M::batch, "p.toml", "-", true, ""},
        {{"--report=out.txt", "--batch", "p.toml"}, true, M::batch, "p.toml", "out.txt", false, ""},
        {{"--bogus"}, false, M::help, "", "", false, "Неизвестный параметр '--bogus'"},
        {{"plant.toml"}, true, M::interactive, "plant.toml", "PRN", false, ""},
        {{"--batch"}, false, M::help, "", "", false, "Не задано значение параметра '--batch'"},
        {{"--batch", ""}, false, M::help, "", "", false, "Не задан исходный файл"},
        {{"--help", "--version"}, false, M::help, "", "", false, "Лишний параметр '--version'"},
        {{"-h", "--help"}, false, M::help, "", "", false, "Лишний параметр '--help'"},
        {{"-V", "--batch", "p.toml"}, false, M::help, "", "", false, "Лишний параметр '--batch'"},
        {{"-v"}, false, M::help, "", "", false, "Неизвестный параметр '-v'"},
        {{"-h=1"}, false, M::help, "", "", false, "Неизвестный параметр '-h=1'"},
        {{"--batch", "a", "--report", "x", "--report", "y"},
         false,
         M::help,
         "",
         "",
         false,
         "Лишний параметр '--report'"},
        {{"--template", "--utf8"},
         false,
         M::help,
         "",
         "",
         false,
         "Параметр действует только вместе с --batch: '--utf8'"},
        {{"--help=yes"}, false, M::help, "", "", false, "Параметр не имеет значения: '--help'"},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Options o;
        std::string error;
        const bool ok = parseOptions(static_cast<int>(c.args.size()), c.args.data(), o, error);
        ASSERT_EQ(ok, c.ok) << error;
        if (!ok) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            continue;
        }
        EXPECT_EQ(o.mode, c.mode);
        EXPECT_EQ(o.inputFile, c.input);
        EXPECT_EQ(o.reportFile, c.report);
        EXPECT_EQ(o.utf8Report, c.utf8);
    }
}

TEST(OptionsTest, APlantFileOpensTheInteractiveProgram) {
    const struct {
        std::vector<const char*> args;
        bool readOnly;
        const char* error;  // the start of the error, or null
    } cases[] = {
        {{"p.toml"}, false, nullptr},
        {{"--read-only", "p.toml"}, true, nullptr},
        {{"p.toml", "--read-only"}, true, nullptr},
        {{"--read-only"},
         false,
         "Параметр действует только вместе с исходным файлом: '--read-only'"},
        {{"--batch", "p.toml", "--read-only"},
         false,
         "Параметр действует только вместе с исходным файлом: '--read-only'"},
        {{"p.toml", "--report", "x"},
         false,
         "Параметр действует только вместе с --batch: '--report'"},
        {{"a.toml", "b.toml"}, false, "Лишний параметр 'b.toml'"},
        {{"--batch", "a.toml", "b.toml"}, false, "Лишний параметр 'b.toml'"},
        {{"a.toml", "--template"}, false, "Лишний параметр '--template'"},
        {{"--read-only", "--read-only", "p.toml"}, false, "Лишний параметр '--read-only'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        Options o;
        std::string error;
        const bool ok = parseOptions(static_cast<int>(c.args.size()), c.args.data(), o, error);
        ASSERT_EQ(ok, c.error == nullptr) << error;
        if (!ok) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            continue;
        }
        EXPECT_EQ(o.mode, Options::Mode::interactive);
        EXPECT_EQ(o.inputFile, c.args[c.args[0][0] == '-' ? 1 : 0]);
        EXPECT_EQ(o.readOnly, c.readOnly);
    }
}

TEST(OptionsTest, ResultsSweepsJobsAndPlotsTakeTheirValuesOrARefusal) {
    const struct {
        std::vector<const char*> args;
        const char* error;  // the start of the error, or null
    } cases[] = {
        {{"--batch", "p", "--results", "json", "--plot", "a.svg"}, nullptr},
        {{"--batch", "p", "--sweep", "stage1.finalConc=1,2", "--sweep=stage3.tubeLength=4",
          "--jobs", "3"},
         nullptr},
        {{"--batch", "p", "--results", "xml"}, "--results: нужно text, json или csv, а не 'xml'"},
        {{"--batch", "p", "--results", "json", "--results", "text"}, "Лишний параметр '--results'"},
        {{"--batch", "p", "--sweep", "stage1.finalConc=1", "--jobs", "0"},
         "--jobs: нужно целое число от 1 до 1024, а не '0'"},
        {{"--batch", "p", "--sweep", "stage1.finalConc=1", "--jobs", "2x"},
         "--jobs: нужно целое число от 1 до 1024, а не '2x'"},
        {{"--batch", "p", "--jobs", "2"}, "Параметр действует только вместе с --sweep: '--jobs'"},
        {{"--batch", "p", "--sweep", "stage1.finalConc=1", "--report", "r"},
         "При переборе отчет не пишется: '--report'"},
        {{"--batch", "p", "--results", "json", "--report", "-"},
         "Стандартный вывод занят документом JSON: '--report -'"},
        {{"--batch", "p", "--plot", "-"}, "--plot: нужно имя файла, а не '-'"},
        {{"--batch", "p", "--plot", "a", "--plot", "b"}, "Лишний параметр '--plot'"},
        {{"--template", "--sweep", "x"}, "Параметр действует только вместе с --batch: '--sweep'"},
        {{"--help", "--plot", "a.svg"}, "Параметр действует только вместе с --batch: '--plot'"},
        {{"--steam", "t=100", "--results", "csv"}, nullptr},
        {{"--steam", "t=100", "--results=json"}, nullptr},
        {{"--batch", "p", "--sweep", "stage1.finalConc=1", "--results", "csv"}, nullptr},
        {{"--batch", "p", "--results", "csv"},
         "CSV пишут только --steam и --sweep: '--results csv'"},
        {{"--steam", "t=100", "--jobs", "2"},
         "Параметр действует только вместе с --batch: '--jobs'"},
        {{"--template", "--results", "json"},
         "Параметр действует только вместе с --batch или --steam: '--results'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        Options o;
        std::string error;
        const bool ok = parseOptions(static_cast<int>(c.args.size()), c.args.data(), o, error);
        ASSERT_EQ(ok, c.error == nullptr) << error;
        if (c.error) {
            EXPECT_EQ(error, c.error);
        }
    }
    Options o;
    std::string error;
    const char* args[] = {"--batch",   "p",   "--sweep", "stage1.finalConc=1,2",
                          "--sweep",   "x=1", "--jobs",  "3",
                          "--results", "json"};
    ASSERT_TRUE(parseOptions(10, args, o, error)) << error;
    EXPECT_EQ(o.sweeps, (std::vector<std::string>{"stage1.finalConc=1,2", "x=1"}));
    EXPECT_EQ(o.jobs, 3);
    EXPECT_EQ(o.results, Options::Results::json);
    EXPECT_EQ(o.plotFile, "");
}

struct IterationCase {
    std::vector<const char*> args;  // after --batch p.toml
    bool iterate;
    double tolerance;
    int maxPasses;
    std::string plantFile;
    std::string error;  // the start of the error; empty: accepted
};

TEST(OptionsTest, IterationOptionsTakeTheirValuesOrARefusal) {
    const IterationCase cases[] = {
        {{}, false, 0.02, 20, "", ""},
        {{"--iterate"}, true, 0.02, 20, "", ""},
        {{"--iterate", "--tolerance", "0.5", "--max-passes=3"}, true, 0.005, 3, "", ""},
        {{"--tolerance=1e-3"}, false, 1e-5, 20, "", ""},
        {{"--write-plant", "out.toml"}, false, 0.02, 20, "out.toml", ""},
        {{"--iterate", "--write-plant=-"}, true, 0.02, 20, "-", ""},
        {{"--tolerance", "0"},
         false,
         0,
         0,
         "",
         "Допуск --tolerance должен быть положительным числом: '0'"},
        {{"--tolerance", "2,5"},
         false,
         0,
         0,
         "",
         "Допуск --tolerance должен быть положительным числом: '2,5'"},
        {{"--tolerance", "nan"},
         false,
         0,
         0,
         "",
         "Допуск --tolerance должен быть положительным числом: 'nan'"},
        {{"--iterate", "--max-passes", "-1"},
         false,
         0,
         0,
         "",
         "Число --max-passes должно быть целым положительным: '-1'"},
        {{"--iterate", "--max-passes", "2.5"},
         false,
         0,
         0,
         "",
         "Число --max-passes должно быть целым положительным: '2.5'"},
        {{"--max-passes", "5"},
         false,
         0,
         0,
         "",
         "Параметр действует только вместе с --iterate: '--max-passes'"},
        {{"--iterate", "--tolerance", "1", "--tolerance", "2"},
         false,
         0,
         0,
         "",
         "Лишний параметр '--tolerance'"},
        {{"--write-plant", ""}, false, 0, 0, "", "Не задан файл '--write-plant'"},
        {{"--report", "-", "--write-plant", "-"},
         false,
         0,
         0,
         "",
         "Стандартный вывод один, а задан дважды: '--write-plant -'"},
    };
    for (const IterationCase& c : cases) {
        std::vector<const char*> args = {"--batch", "p.toml"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(args.size() > 2 ? args[2] : "none");
        Options o;
        std::string error;
        const bool ok = parseOptions(static_cast<int>(args.size()), args.data(), o, error);
        ASSERT_EQ(ok, c.error.empty()) << error;
        if (!ok) {
            EXPECT_EQ(error, c.error);
            continue;
        }
        EXPECT_EQ(o.design.iterate, c.iterate);
        EXPECT_DOUBLE_EQ(o.design.tolerance, c.tolerance);
        EXPECT_EQ(o.design.maxPasses, c.maxPasses);
        EXPECT_EQ(o.plantFile, c.plantFile);
    }
    const char* withoutBatch[] = {"--template", "--iterate"};
    Options o;
    std::string error;
    EXPECT_FALSE(parseOptions(2, withoutBatch, o, error));
    EXPECT_EQ(error, "Параметр действует только вместе с --batch: '--iterate'");
}

TEST(OptionsTest, TheTemplateIsTypedOrAuto) {
    const std::pair<const char*, const char*> cases[] = {
        {"--template", ""},
        {"--template=auto", ""},
        {"--template=", "Ожидается --template или --template=auto, а не '--template='"},
        {"--template=steam", "Ожидается --template или --template=auto, а не '--template=steam'"},
    };
    for (const auto& [arg, refusal] : cases) {
        SCOPED_TRACE(arg);
        Options o;
        std::string error;
        const char* args[] = {arg};
        ASSERT_EQ(parseOptions(1, args, o, error), *refusal == 0) << error;
        EXPECT_EQ(error, refusal);
        if (*refusal) continue;
        EXPECT_EQ(o.mode, Options::Mode::writeTemplate);
        EXPECT_EQ(o.autoValues, std::string(arg).ends_with("=auto"));
    }
}

// The arguments after --solution NAME are its points; an option among them
// is an option.
TEST(OptionsTest, TheSolutionTakesThePointsAfterItsName) {
    const char* args[] = {"--solution", "NaOH", "t=20", "c=10:30:5"};
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions(4, args, o, error)) << error;
    EXPECT_EQ(o.mode, Options::Mode::solution);
    EXPECT_EQ(o.solute, "NaOH");
    EXPECT_EQ(o.solutionPoints, (std::vector<std::string>{"t=20", "c=10:30:5"}));
    const char* misplaced[] = {"--solution", "NaOH", "c=10", "--iterate"};
    EXPECT_FALSE(parseOptions(4, misplaced, o, error));
    EXPECT_EQ(error, "Параметр действует только вместе с --batch: '--iterate'");
    const char* before[] = {"c=10", "--solution", "NaOH"};
    EXPECT_FALSE(parseOptions(3, before, o, error));
    EXPECT_EQ(error, "Лишний параметр '--solution'") << "c=10 is a plant file to open";
}

TEST(OptionsTest, UsageNamesEveryOption) {
    const std::string usage = usageText();
    for (const char* option :
         {"--template[=auto]", "--batch", "--report", "--utf8", "-h, --help", "-V, --version",
          "--results", "--sweep", "--jobs", "--plot", "--iterate", "--tolerance", "--max-passes",
          "--write-plant", "--steam", "--solution"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(usage.back(), '\n');
    EXPECT_NE(usage.find("4 - --iterate: расчет не сошелся"), std::string::npos);
    for (const char* named : {"PRN", "TERM", "LANG", "LINES", "COLUMNS", "Примеры:",
                              "evaporator --batch - ", "--steam t=60:160:10 --results csv"})
        EXPECT_NE(usage.find(named), std::string::npos) << named;
}

}  // namespace
