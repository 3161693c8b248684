#include "outputs/sweep_csv.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/cp866.h"

namespace {

std::string rowOf(const DesignRun& run, SweepCsvTexts& last) {
    std::string row;
    appendSweepCsvRow(row, SweepGrid{}, 0, run, false, last);
    return row;
}

std::string rowOf(const DesignRun& run) {
    SweepCsvTexts fresh;
    return rowOf(run, fresh);
}

// The row of a run with the message, the cause and the warnings that the
// fields written give, UTF-8 and quoted as CSV.
std::string rowWith(const std::string& message, const std::string& cause, std::size_t warnings,
                    const std::string& texts) {
    const std::string bare = rowOf(DesignRun{});
    const std::string rest = bare.substr(bare.find(",0,") + 3);
    return bare.substr(0, bare.find(',')) + ",,," + message + "," + cause + ",,,,," +
           std::to_string(warnings) + "," + texts + rest;
}

TEST(SweepCsvRow, TextsAreWrittenAsUtf8AndQuotedAsCsvFields) {
    // A run's texts (up to two warnings) and the fields of its row.
    const struct {
        const char* message;
        const char* cause;
        std::array<const char*, 2> warnings;
        const char* messageField;
        const char* causeField;
        const char* warningsField;
    } cases[] = {
        {"", "", {nullptr, nullptr}, "", "", ""},
        {"Ошибка\n  в корпусе 1\n"_cp,
         "Расчет 6"_cp,
         {"Предупреждение: корпус 2"_cp, nullptr},
         "Ошибка в корпусе 1",
         "Расчет 6",
         "Предупреждение: корпус 2"},
        {"  a\n   \n\n b \n"_cp, "a\rb\x01"_cp, {"x"_cp, ""}, "a b ", "a♪b☺", "x | "},
        {"Значение 1,5\nвне рамок"_cp,
         "две\nстроки"_cp,
         {"a, b"_cp, "в"_cp},
         "\"Значение 1,5 вне рамок\"",
         "\"две\nстроки\"",
         "\"a, b | в\""},
        {"Поле \"G\"\n"_cp,
         "\"",
         {"a"_cp, "б \"в\", г"_cp},
         "\"Поле \"\"G\"\"\"",
         "\"\"\"\"",
         "\"a | б \"\"в\"\", г\""},
    };
    for (const auto& c : cases) {
        DesignRun run;
        run.message = c.message;
        run.iteration.run.cause = c.cause;
        for (const char* w : c.warnings)
            if (w) run.warnings.emplace_back(w);
        EXPECT_EQ(rowOf(run),
                  rowWith(c.messageField, c.causeField, run.warnings.size(), c.warningsField))
            << c.messageField;
    }
}

TEST(SweepCsvRow, AWorkersRowsAreThoseOfFreshOnes) {
    const std::string a = "Предупреждение: первое, приближение"_cp,
                      b = "Предупреждение: выпарено"_cp, c = "Предупреждение: \"б\""_cp;
    const std::vector<std::string> rows[] = {
        {a, b}, {a, b}, {a, c}, {c}, {}, {b, a, c}, {b, a}, {"x", b}, {a, b},
    };
    SweepCsvTexts last;
    for (const std::vector<std::string>& warnings : rows) {
        DesignRun run;
        run.warnings = warnings;
        EXPECT_EQ(rowOf(run, last), rowOf(run)) << warnings.size();
    }
    // Figures the same, changed in one column, of other signs, absent.
    // The figures that differ between the rows: the water evaporated, the
    // steam and the first two surfaces; no summary where water is absent.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::optional<double> water;
        double steam, surface1, surface2;
    } figures[] = {
        {1, 2, 4, 5},   {1, 2, 4, 5},         {1, 2.5, 4, 5},      {std::nullopt, 0, 0, 0},
        {1, 2.5, 4, 5}, {-1, 2.5, -0.0, nan}, {-1, 2.5, 0.0, nan},
    };
    std::vector<std::optional<DesignSummary>> summaries;
    for (const auto& f : figures) {
        if (!f.water) {
            summaries.emplace_back();
            continue;
        }
        DesignSummary s{};
        s.evaporatedWater = *f.water;
        s.heatingSteamFlow = f.steam;
        s.steamEconomy = 0.5;
        s.designSurface = 3;
        s.surface = {f.surface1, f.surface2, 6};
        s.surfaceSpread = 0.1;
        s.tubeCount = 7;
        s.wholeTubeCount = 8;
        summaries.emplace_back(s);
    }
    for (const std::optional<DesignSummary>& summary : summaries) {
        DesignRun run;
        run.summary = summary;
        EXPECT_EQ(rowOf(run, last), rowOf(run)) << (summary ? summary->surface[0] : -1);
    }
}

}  // namespace
