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

TEST(OptionsTest, UsageNamesEveryOption) {
    const std::string usage = usageText();
    for (const char* option :
         {"--template", "--batch", "--report", "--utf8", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
