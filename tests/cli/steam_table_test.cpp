#include "cli/steam_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "steam/saturation.h"
#include "sweep/range.h"

namespace {

std::vector<std::vector<std::string>> cells(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        rows.emplace_back();
        for (std::string w; words >> w;) rows.back().push_back(w);
    }
    return rows;
}

TEST(SteamTable, ARowHoldsTheSaturationPropertiesToSixDigitsAndMore) {
    std::string table, error;
    ASSERT_TRUE(steamTable("p=6", table, error)) << error;
    const auto rows = cells(table);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].size(), 8u);
    const double t = *steam::saturationTemperature(6);
    const double expected[] = {t,
                               6,
                               *steam::liquidDensity(t),
                               *steam::vaporDensity(t),
                               *steam::liquidEnthalpy(t),
                               *steam::vaporEnthalpy(t),
                               *steam::vaporizationHeat(t),
                               *steam::vaporizationHeat(t) * 1000};
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string& shown = rows[1][i];
        EXPECT_NEAR(std::stod(shown), expected[i], std::abs(expected[i]) * 5e-6) << i;
        int digits = 0;
        for (const char c : shown) digits += c >= '0' && c <= '9';
        EXPECT_GE(digits, 6) << shown;
    }
    EXPECT_EQ(rows[1][1], "6.00000") << "trailing zeros show";
}

TEST(SteamTable, ARangeGivesARowAPointFromTheFirstToTheLastWithinReach) {
    std::string table, error;
    ASSERT_TRUE(steamTable("t=60:160:10", table, error)) << error;
    auto rows = cells(table);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1][0], "60.0000");
    EXPECT_EQ(rows[11][0], "160.000");
    ASSERT_TRUE(steamTable("t=0.3:0.1:-0.1", table, error)) << error;
    rows = cells(table);
    ASSERT_EQ(rows.size(), 4u) << "0.3, 0.2 and 0.1 despite rounding";
    EXPECT_EQ(rows[3][0], "0.100000");
}

TEST(SteamTable, ARangeGivesARowAtEachValueTheRangeReaderGives) {
    for (const char* range : {"t=100:100.29999999:0.1", "t=1:1.9999999999:0.1", "t=0.1:0.7:0.1",
                              "t=300:250:-12.5", "p=0.1:1:0.15"}) {
        SCOPED_TRACE(range);
        std::vector<double> values;
        std::string_view badPart;
        ASSERT_EQ(readRange(std::string_view(range).substr(2), kMaxSteamRows, values, badPart),
                  RangeStatus::ok);
        std::string table, error;
        ASSERT_TRUE(steamTable(range, table, error)) << error;
        std::string expected;
        for (const double v : values) {
            std::string point;
            ASSERT_TRUE(steamTable(std::string(range, 2) + shortestText(v), point, error)) << error;
            if (expected.empty()) expected = point.substr(0, point.find('\n') + 1);
            expected += point.substr(point.find('\n') + 1);
        }
        EXPECT_EQ(table, expected);
    }
}

TEST(SteamTable, BadArgumentsAreRefusedWithTheirReason) {
    struct Case {
        const char* argument;
        const char* reason;
    };
    const Case cases[] = {
        {"131.6", "ожидается t=... или p=..."},
        {"t=", "не число"},
        {"t=1,5", "не число"},
        {"t=nan", "не число"},
        {"t=1:2", "ожидается одно значение или ОТ:ДО:ШАГ"},
        {"t=1:2:0", "шаг должен быть не равен нулю"},
        {"t=5:1:1", "шаг должен быть не равен нулю"},
        {"t=0:10000:1", "больше 10000 строк"},
        {"t=-5", "-5: температура вне 0.01 .. 350 °C"},
        {"t=340:360:10", "360: температура вне 0.01 .. 350 °C"},
        {"p=0", "0: давление вне 0.00623717 .. 168.551 кгс/см2"},
    };
    for (const Case& c : cases) {
        std::string table = "kept", error;
        EXPECT_FALSE(steamTable(c.argument, table, error)) << c.argument;
        EXPECT_EQ(error.find(std::string("--steam ") + c.argument + ": "), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.argument << ": " << error;
        EXPECT_EQ(table, "kept");
    }
    std::string table, error;
    EXPECT_TRUE(steamTable("t=100:299.98:0.02", table, error)) << "10,000 rows are allowed";
}

}  // namespace
