#include "cli/steam_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/table_points.h"
#include "core/number_text.h"
#include "steam/saturation.h"
#include "support/table_cells.h"
#include "sweep/range.h"

namespace {

TEST(SteamTable, ARowHoldsTheSaturationPropertiesToSixDigitsAndMore) {
    std::string table, error;
    ASSERT_TRUE(steamTable("p=6", SaturationFormat::aligned, table, error)) << error;
    const auto rows = tableCells(table);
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
    ASSERT_TRUE(steamTable("t=60:160:10", SaturationFormat::aligned, table, error)) << error;
    auto rows = tableCells(table);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1][0], "60.0000");
    EXPECT_EQ(rows[11][0], "160.000");
    ASSERT_TRUE(steamTable("t=0.3:0.1:-0.1", SaturationFormat::aligned, table, error)) << error;
    rows = tableCells(table);
    ASSERT_EQ(rows.size(), 4u) << "0.3, 0.2 and 0.1 despite rounding";
    EXPECT_EQ(rows[3][0], "0.100000");
}

TEST(SteamTable, ARangeGivesARowAtEachValueTheRangeReaderGives) {
    for (const char* range : {"t=100:100.29999999:0.1", "t=1:1.9999999999:0.1", "t=0.1:0.7:0.1",
                              "t=300:250:-12.5", "p=0.1:1:0.15"}) {
        SCOPED_TRACE(range);
        Range values;
        std::string_view badPart;
        ASSERT_EQ(readRange(std::string_view(range).substr(2), kMaxTableRows, values, badPart),
                  RangeStatus::ok);
        std::string table, error;
        ASSERT_TRUE(steamTable(range, SaturationFormat::aligned, table, error)) << error;
        std::string expected;
        for (std::size_t i = 0; i < values.count; ++i) {
            const double v = values.value(i);
            std::string point;
            ASSERT_TRUE(steamTable(std::string(range, 2) + shortestText(v),
                                   SaturationFormat::aligned, point, error))
                << error;
            if (expected.empty()) expected = point.substr(0, point.find('\n') + 1);
            expected += point.substr(point.find('\n') + 1);
        }
        EXPECT_EQ(table, expected);
    }
}

// The fields of CSV records without quoted fields, each record ending in CR LF.
std::vector<std::vector<std::string>> csvFields(const std::string& csv) {
    std::vector<std::vector<std::string>> records;
    std::size_t at = 0;
    while (at < csv.size()) {
        const std::size_t end = csv.find("\r\n", at);
        if (end == std::string::npos) return {};  // a record without its CR LF
        std::istringstream fields(csv.substr(at, end - at));
        records.emplace_back();
        for (std::string f; std::getline(fields, f, ',');) records.back().push_back(f);
        at = end + 2;
    }
    return records;
}

TEST(SteamTable, CsvAndJsonHoldTheAlignedTablesPointsAtFullPrecision) {
    std::string aligned, csv, json, error;
    ASSERT_TRUE(steamTable("p=1:6:2.5", SaturationFormat::aligned, aligned, error)) << error;
    ASSERT_TRUE(steamTable("p=1:6:2.5", SaturationFormat::csv, csv, error)) << error;
    ASSERT_TRUE(steamTable("p=1:6:2.5", SaturationFormat::json, json, error)) << error;
    const auto shown = tableCells(aligned);
    const auto records = csvFields(csv);
    ASSERT_EQ(records.size(), 4u) << csv;
    const std::vector<std::string> names = {"t_C",
                                            "p_kgf_cm2",
                                            "liquidDensity_kg_m3",
                                            "vaporDensity_kg_m3",
                                            "liquidEnthalpy_kJ_kg",
                                            "vaporEnthalpy_kJ_kg",
                                            "vaporizationHeat_kJ_kg",
                                            "vaporizationHeat_J_kg"};
    EXPECT_EQ(records[0], names);
    ASSERT_EQ(json.back(), '\n');
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << json;
    EXPECT_EQ(doc["schema"], "evaporator-steam/1");
    ASSERT_EQ(doc["rows"].size(), 3u);
    for (std::size_t row = 1; row < 4; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(records[row].size(), 8u);
        const auto& object = doc["rows"][row - 1];
        for (std::size_t i = 0; i < 8; ++i) {
            const double value = std::stod(records[row][i]);
            EXPECT_NEAR(value, std::stod(shown[row][i]), std::abs(value) * 5e-6) << names[i];
            EXPECT_EQ(object[names[i]].get<double>(), value) << names[i];
        }
    }
    EXPECT_NEAR(std::stod(records[1][1]), 1, 1e-12) << "the pressure of the point's temperature";
    EXPECT_NEAR(std::stod(records[3][1]), 6, 1e-12);
    const double t = *steam::saturationTemperature(3.5);
    EXPECT_EQ(records[2][0], shortestText(t)) << "every digit of the double";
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
        EXPECT_FALSE(steamTable(c.argument, SaturationFormat::aligned, table, error)) << c.argument;
        EXPECT_EQ(error.find(std::string("--steam ") + c.argument + ": "), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.argument << ": " << error;
        EXPECT_EQ(table, "kept");
    }
    std::string table, error;
    EXPECT_TRUE(steamTable("t=100:299.98:0.02", SaturationFormat::aligned, table, error))
        << "10,000 rows are allowed";
}

}  // namespace
