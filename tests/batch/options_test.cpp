#include "batch/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        {{"--template"}, true, M::writeTemplate, "", "PRN", false, ""},
        {{"--batch", "p.toml"}, true, M::batch, "p.toml", "PRN", false, ""},
        {{"--batch=p.toml", "--utf8"}, true, M::batch, "p.toml", "PRN", true, ""},
        {{"--utf8", "--report", "-", "--batch", "p.toml"}, true, M::batch, "p.toml", "-", true, ""},
        {{"--report=out.txt", "--batch", "p.toml"}, true, M::batch, "p.toml", "out.txt", false, ""},
        {{"--bogus"}, false, M::help, "", "", false, "Неизвестный параметр '--bogus'"},
        {{"plant.toml"}, false, M::help, "", "", false, "Неизвестный параметр 'plant.toml'"},
        {{"--batch"}, false, M::help, "", "", false, "Не задано значение параметра '--batch'"},
        {{"--batch", ""}, false, M::help, "", "", false, "Не задан исходный файл"},
        {{"--help", "--version"}, false, M::help, "", "", false, "Лишний параметр '--version'"},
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

TEST(OptionsTest, ResultsSweepsJobsAndPlotsTakeTheirValuesOrARefusal) {
    const struct {
        std::vector<const char*> args;
        const char* error;  // the start of the error, or null
    } cases[] = {
        {{"--batch", "p", "--results", "json", "--plot", "a.svg"}, nullptr},
        {{"--batch", "p", "--sweep", "stage1.finalConc=1,2", "--sweep=stage3.tubeLength=4",
          "--jobs", "3"},
         nullptr},
        {{"--batch", "p", "--results", "xml"}, "--results: нужно json или text, а не 'xml'"},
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

TEST(OptionsTest, UsageNamesEveryOption) {
    const std::string usage = usageText();
    for (const char* option : {"--template", "--batch", "--report", "--utf8", "--help", "--version",
                               "--results", "--sweep", "--jobs", "--plot"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
