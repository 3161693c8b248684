// A sweep's points are the designs of the file with their values typed in,
// each run alone: the same CSV record as a sweep of that point only, and the
// same JSON document as a --batch run of the edited file, byte for byte.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/fp_env.h"
#include "plant/plant_template.h"
#include "support/cli_run.h"
#include "support/plant_edit.h"

namespace {

struct Axis {
    const char* key;  // stageN.member or stageN.member[k]
    std::vector<std::string> values;
};

// Grids over keys of every stage that no plant gives as "auto"; some points
// refuse or fail.
const std::vector<std::vector<Axis>> kGrids = {
    {{"stage1.finalConc", {"5", "30"}}, {"stage7.tubeOuterDiameter", {"0.038", "0.05"}}},
    {{"stage2.hydraulicLoss[2]", {"1", "1.5"}}, {"stage2.hydraulicLoss[3]", {"1", "2"}}},
    {{"stage3.tubeLength", {"4", "-4"}}, {"stage1.initialConc", {"10", "12"}}},
    {{"stage4.heatTransferCoeff[1]", {"1.75", "1.9"}}, {"stage4.heatLoad[3]", {"1385", "1400"}}},
    {{"stage5.heatLossFactor", {"1.03", "1.05"}}, {"stage5.dissolutionHeat[2]", {"0", "10"}}},
    {{"stage6.wallThickness", {"0.002", "1e-310"}},
     {"stage6.solutionConductivity[1]", {"0.68", "0.7"}}},
    {{"stage1.feedRate", {"10000", "12000"}}, {"stage6.scaleThickness", {"0.0005", "0.001"}}},
};

// The plant text with the value typed for key.
std::string typed(std::string text, const std::string& key, const std::string& value) {
    const std::size_t dot = key.find('.'), bracket = key.find('[');
    const std::string member = key.substr(dot + 1, bracket - dot - 1);
    if (bracket == std::string::npos) return withLine(text, member, member + " = " + value);
    const std::size_t at = text.find("\n" + member + " = [") + 1;
    std::string line = text.substr(at, text.find('\n', at) - at);
    std::size_t from = line.find('[') + 1;
    for (int k = key[bracket + 1] - '1'; k > 0; --k) from = line.find(", ", from) + 2;
    const std::size_t to = line.find_first_of(",]", from);
    line.replace(from, to - from, value);
    return withLine(text, member, line);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line + '\n');
    return out;
}

class SweepPointsTest : public ::testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    void SetUp() override { clearFpFlags(); }
    void TearDown() override { clearFpFlags(); }
    TempDir dir{"evap-sweep-points"};
};

TEST_P(SweepPointsTest, EveryPointIsItsDesignRunAlone) {
    const auto [automatic, iterate] = GetParam();
    const std::string plant = plantTemplate(automatic);
    for (const std::vector<Axis>& grid : kGrids) {
        SCOPED_TRACE(grid[0].key);
        std::vector<const char*> args{"--batch", "plant.toml", "--jobs", "3"};
        if (iterate) args.push_back("--iterate");
        std::vector<std::string> sweeps;
        for (const Axis& a : grid) {
            std::string all = std::string(a.key) + "=";
            for (const std::string& v : a.values) all += (&v == &a.values[0] ? "" : ",") + v;
            sweeps.push_back(all);
        }
        std::vector<const char*> sweep = args;
        for (const std::string& s : sweeps) sweep.insert(sweep.end(), {"--sweep", s.c_str()});
        std::vector<const char*> json = sweep;
        json.insert(json.end(), {"--results", "json"});
        TempDir::write("plant.toml", plant);
        const std::vector<std::string> csvRows = lines(runArgs(sweep).out);
        const std::vector<std::string> docs = lines(runArgs(json).out);
        ASSERT_EQ(csvRows.size(), 1 + grid[0].values.size() * grid[1].values.size());
        ASSERT_EQ(docs.size(), csvRows.size() - 1);

        std::size_t point = 0;
        for (const std::string& v0 : grid[0].values) {
            for (const std::string& v1 : grid[1].values) {
                SCOPED_TRACE(v0 + " " + v1);
                const std::string one0 = std::string(grid[0].key) + "=" + v0;
                const std::string one1 = std::string(grid[1].key) + "=" + v1;
                std::vector<const char*> alone = args;
                alone.insert(alone.end(), {"--sweep", one0.c_str(), "--sweep", one1.c_str()});
                TempDir::write("plant.toml", plant);
                const std::vector<std::string> own = lines(runArgs(alone).out);
                ASSERT_EQ(own.size(), 2u);
                EXPECT_EQ(own[0], csvRows[0]);
                EXPECT_EQ(own[1], csvRows[1 + point]);

                TempDir::write("plant.toml", typed(typed(plant, grid[0].key, v0), grid[1].key, v1));
                std::vector<const char*> batch{"--batch", "plant.toml", "--results", "json"};
                if (iterate) batch.push_back("--iterate");
                std::string doc = docs[point];
                doc.erase(doc.rfind(",\"sweep\":"), std::string::npos);
                EXPECT_EQ(runArgs(batch).out, doc + "}\n");
                ++point;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TypedAndAutomaticValues, SweepPointsTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
