#include "cli/run_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/fp_env.h"
#include "core/number_text.h"
#include "plant/plant_template.h"
#include "support/cli_run.h"

namespace {

// The records of a CSV text whose fields hold no line feed, each split at
// its commas outside quotes, quotes removed.
std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "records end in CR LF";
        line.pop_back();
        std::vector<std::string> row(1);
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
                row.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                row.emplace_back();
            } else {
                row.back() += c;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// The field of a row in the column named so in the header.
const std::string& field(const std::vector<std::vector<std::string>>& rows, std::size_t row,
                         const std::string& column) {
    const auto& header = rows.front();
    const auto at = std::find(header.begin(), header.end(), column);
    EXPECT_NE(at, header.end()) << column;
    return rows[row][static_cast<std::size_t>(at - header.begin())];
}

class SweepRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearFpFlags();
        TempDir::write("plant.toml", plantTemplate());
    }
    void TearDown() override { clearFpFlags(); }
    TempDir dir{"evap-sweep"};
};

TEST_F(SweepRunTest, OneAndManyJobsGiveTheSameRowsInGridOrder) {
    const std::vector<const char*> sweep{"--batch", "plant.toml",
                                         "--sweep", "stage1.finalConc=20:40:0.5",
                                         "--sweep", "stage2.heatingSteamTemp=150,158.1,165",
                                         "--sweep", "stage3.tubeLength=3:5:1"};
    std::vector<const char*> one = sweep, many = sweep;
    one.insert(one.end(), {"--jobs", "1"});
    many.insert(many.end(), {"--jobs", "7"});
    const BatchRun a = runArgs(one), b = runArgs(many);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(TempDir::read("PRN"), "") << "a sweep writes no report";

    const auto rows = csvRows(a.out);
    ASSERT_EQ(rows.size(), 1u + 41 * 3 * 3);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"stage1.finalConc",  "stage2.heatingSteamTemp",
                                                 "stage3.tubeLength", "status",
                                                 "converged",         "stage",
                                                 "message",           "cause",
                                                 "refusedFile",       "refusedLine",
                                                 "refusedKey",        "refusedEffect",
                                                 "warnings",          "warningTexts",
                                                 "evaporatedWater",   "heatingSteamFlow",
                                                 "steamEconomy",      "designSurface",
                                                 "surface[1]",        "surface[2]",
                                                 "surface[3]",        "surfaceSpread",
                                                 "tubeCount",         "tubeCountRoundedUp"}));
    EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 6),
              (std::vector<std::string>{"20", "150", "3", "not converged", "false", ""}));
    EXPECT_NE(field(rows, 1, "warningTexts").find("первое приближение не сошлось"),
              std::string::npos);
    EXPECT_EQ(std::vector<std::string>(rows[2].begin(), rows[2].begin() + 3),
              (std::vector<std::string>{"20", "150", "4"}));
    EXPECT_EQ(std::vector<std::string>(rows[4].begin(), rows[4].begin() + 3),
              (std::vector<std::string>{"20", "158.1", "3"}));
    EXPECT_EQ(std::vector<std::string>(rows[10].begin(), rows[10].begin() + 3),
              (std::vector<std::string>{"20.5", "150", "3"}));
    // The template's own point: its tube count as --batch gives it.
    const auto& own = rows[1 + 20 * 9 + 1 * 3 + 1];
    EXPECT_EQ(std::vector<std::string>(own.begin(), own.begin() + 5),
              (std::vector<std::string>{"30", "158.1", "4", "ok", "true"}));
    const std::size_t ownRow = 1 + 20 * 9 + 1 * 3 + 1;
    EXPECT_EQ(field(rows, ownRow, "tubeCount"), "110.28617973072303");
    EXPECT_EQ(field(rows, ownRow, "tubeCountRoundedUp"), "111");
    EXPECT_EQ(field(rows, ownRow, "surfaceSpread"), "1.5999799786308884") << "a percentage";
    EXPECT_EQ(field(rows, ownRow, "warnings"), "1");
    EXPECT_EQ(field(rows, ownRow, "warningTexts"), economyWarning("3.3124"));
}

TEST_F(SweepRunTest, APointThatFailsIsARowAndTheSweepGoesOn) {
    const BatchRun r = runArgs({"--batch", "plant.toml", "--sweep", "stage1.finalConc=20,5,30",
                                "--sweep", "stage3.tubeLength=4,-4", "--jobs", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = csvRows(r.out);
    ASSERT_EQ(rows.size(), 7u);
    const std::vector<std::string> refused{
        "5", "4", "refused", "", "1", "Конечная концентрация должна быть больше чем начальная"};
    const std::vector<std::string> failed{
        "20",
        "-4",
        "failed",
        "",
        "6",
        "Произошла ошибка в вычисляниях. Правильно задайте параметры.",
        "Stage6Result.heatFlux[1][1] = nan"};
    EXPECT_EQ(std::vector<std::string>(rows[3].begin(), rows[3].begin() + 6), refused);
    EXPECT_EQ(std::vector<std::string>(rows[2].begin(), rows[2].begin() + 7), failed);
    EXPECT_EQ(rows[3].back(), "") << "no summary for a failed point";
    EXPECT_EQ(rows[5][2], "ok");
    EXPECT_EQ(field(rows, 5, "tubeCount"), "110.28617973072303");
}

TEST_F(SweepRunTest, WithJsonResultsEachPointIsADocumentOnALine) {
    const BatchRun r = runArgs({"--batch", "plant.toml", "--sweep", "stage1.finalConc=5,30",
                                "--sweep", "stage2.normalDepression[3]=17", "--results", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::vector<nlohmann::json> docs;
    for (std::string line; std::getline(in, line);)
        docs.push_back(nlohmann::json::parse(line, nullptr, false));
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0]["sweep"]["point"], 1);
    EXPECT_EQ(docs[0]["sweep"]["values"],
              (nlohmann::json{{"stage1.finalConc", 5.0}, {"stage2.normalDepression[3]", 17.0}}));
    EXPECT_EQ(docs[0]["status"], "refused");
    EXPECT_EQ(docs[0]["stages"]["stage1"]["texts"]["finalConc"], "5");
    EXPECT_EQ(docs[1]["sweep"]["point"], 2);
    EXPECT_EQ(docs[1]["status"], "ok");
    EXPECT_EQ(docs[1]["summary"]["tubeCount"].get<double>(), 110.28617973072303);
}

TEST_F(SweepRunTest, EachPointKeepsItsOwnMathErrorsWhileOthersRunAtTheSameTime) {
    const BatchRun r =
        runArgs({"--batch", "plant.toml", "--sweep", "stage1.finalConc=20:40:0.05", "--sweep",
                 "stage3.tubeLength=4,-4", "--results", "json", "--jobs", "8"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::istringstream in(r.out);
    int points = 0;
    const nlohmann::json domain = std::vector<std::string>(3, "pow: DOMAIN error");
    for (std::string line; std::getline(in, line); ++points) {
        const nlohmann::json doc = nlohmann::json::parse(line, nullptr, false);
        SCOPED_TRACE(doc["sweep"].dump());
        const bool failing = doc["sweep"]["values"]["stage3.tubeLength"] == -4.0;
        EXPECT_EQ(doc["status"], failing                    ? "failed"
                                 : doc["converged"] == true ? "ok"
                                                            : "not converged");
        // The math library's lines; the design's own warnings follow them.
        nlohmann::json math = nlohmann::json::array();
        for (const auto& w : doc["warnings"])
            if (w.get<std::string>().starts_with("pow:")) math.push_back(w);
        EXPECT_EQ(math, failing ? domain : nlohmann::json::array());
    }
    EXPECT_EQ(points, 401 * 2);
}

TEST_F(SweepRunTest, AFeedTemperatureAddsTheFeedsColumnsAndMembers) {
    TempDir::write("plant.toml", plantTemplate() + "\n[feed]\ntemperature = 20\n");
    const BatchRun csv = runArgs({"--batch", "plant.toml", "--sweep", "stage1.finalConc=30"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto rows = csvRows(csv.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(field(rows, 1, "feedHeat").substr(0, 6), "1312.2");
    EXPECT_EQ(field(rows, 1, "totalSteamEconomy").substr(0, 6), "1.5598");
    EXPECT_EQ(field(rows, 1, "warnings"), "0");
    const BatchRun json =
        runArgs({"--batch", "plant.toml", "--sweep", "stage1.finalConc=30", "--results", "json"});
    const nlohmann::json doc = nlohmann::json::parse(json.out, nullptr, false);
    EXPECT_EQ(shortestText(doc["summary"]["feedSteamFlow"].get<double>()),
              field(rows, 1, "feedSteamFlow"));
    EXPECT_EQ(doc["units"]["summary"]["feedHeat"], "кВт");
}

TEST_F(SweepRunTest, ABadSweepIsOneLineAndNothingIsComputed) {
    const BatchRun r = runArgs({"--batch", "plant.toml", "--sweep", "stage1.finalConc=20:40:0"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "evaporator: --sweep 'stage1.finalConc=20:40:0': шаг равен нулю\n");
    EXPECT_EQ(r.out, "");
}

}  // namespace
