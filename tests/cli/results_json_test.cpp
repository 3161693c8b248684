#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "design/run_chain.h"
#include "outputs/design_json.h"
#include "plant/plant_template.h"
#include "report/number_format.h"
#include "report/report_writer.h"
#include "stages/stage_list.h"
#include "support/cli_run.h"
#include "support/plant_edit.h"

namespace {

using Json = nlohmann::json;

Json parsed(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << text;
    return j;
}

class ResultsJsonTest : public ::testing::Test {
protected:
    void SetUp() override { clearFpFlags(); }
    void TearDown() override { clearFpFlags(); }
    TempDir dir{"evap-json"};
};

TEST_F(ResultsJsonTest, TheTemplatesDocumentReadsBackAsTheReportsValues) {
    const BatchRun r = runFile(plantTemplate(), {"--results", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "evaporator: " + economyWarning("3.3124") + "\n");
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "one line";
    const Json doc = parsed(r.out);
    EXPECT_EQ(doc["schema"], kResultsSchema);
    EXPECT_EQ(doc["program"], "evaporator");
    EXPECT_EQ(doc["plantFile"], "plant.toml");
    EXPECT_EQ(doc["status"], "ok");
    EXPECT_EQ(doc["converged"], true);
    EXPECT_TRUE(doc["stage"].is_null());
    EXPECT_TRUE(doc["cause"].is_null());
    EXPECT_TRUE(doc["refusedValue"].is_null());
    EXPECT_EQ(doc["warnings"], Json::array({economyWarning("3.3124")}));

    // The same chain run here: every value read back is the same double.
    PlantFile plant;
    std::string error;
    ASSERT_TRUE(parsePlantText(plantTemplate(), "template", plant, error));
    ChainRecords c{};
    ASSERT_TRUE(runChain(plant, c).ok());
    const Json& s = doc["stages"];
    EXPECT_EQ(s["stage1"]["texts"]["fullName"], "Иванов И.И.");
    EXPECT_EQ(s["stage1"]["texts"]["finalConc"], "30");
    EXPECT_EQ(s["stage2"]["texts"]["normalDepression"], (Json{"3.4", "5.6", "17"}));
    EXPECT_EQ(s["stage1"]["Stage1Data"]["group"], "ХТ-31");
    EXPECT_EQ(s["stage1"]["Stage1Data"]["evaporatedWater"].get<double>(), c.stage1.evaporatedWater);
    EXPECT_EQ(s["stage2"]["Stage2Input"]["heatingSteamTemp"].get<double>(), 158.1);
    EXPECT_EQ(s["stage2"]["Stage2Result"]["hydraulicLossSum"], 3.0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s["stage1"]["Stage1Data"]["effectConc"][k].get<double>(), c.stage1.effectConc[k]);
        EXPECT_EQ(s["stage3"]["Stage3Result"]["tempDepression"][k].get<double>(),
                  c.stage3Result.tempDepression[k]);
        EXPECT_EQ(s["stage4"]["Stage4Result"]["usefulTempDiff"][k].get<double>(),
                  c.stage4Result.usefulTempDiff[k]);
        EXPECT_EQ(s["stage5"]["Stage5Result"]["heatLoad"][k].get<double>(),
                  c.stage5Result.heatLoad[k]);
        EXPECT_EQ(s["stage6"]["Stage6Result"]["heatTransferCoeff"][k].get<double>(),
                  c.stage6Result.heatTransferCoeff[k]);
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(s["stage6"]["Stage6Result"]["heatFlux"][k][side].get<double>(),
                      c.stage6Result.heatFlux[k][side]);
        EXPECT_EQ(s["stage7"]["Stage7Result"]["heatTransferSurface"][k].get<double>(),
                  c.stage7Result.heatTransferSurface[k]);
    }
    // And the report prints them.
    const std::string report = cp866::toUtf8(TempDir::read("PRN"));
    const double tubes = s["stage7"]["Stage7Result"]["tubeCount"].get<double>();
    EXPECT_NE(report.find("Количество греющих трубок :" + reportNumberFormat(tubes)),
              std::string::npos);
    EXPECT_EQ(report, cp866::toUtf8(reportText(c)));

    const Json& summary = doc["summary"];
    EXPECT_EQ(summary["tubeCount"].get<double>(), c.stage7Result.tubeCount);
    EXPECT_EQ(summary["heatingSteamFlow"].get<double>(), c.stage5Result.heatingSteamFlow);
    EXPECT_NEAR(summary["surface"][0].get<double>(), 47.25, 0.01);
    EXPECT_NEAR(summary["surfaceSpread"].get<double>(), 1.6, 0.05) << "a percentage";
    EXPECT_NEAR(summary["steamEconomy"].get<double>(), 3.312, 0.001);
    const double* f7 = c.stage7Result.heatTransferSurface;
    EXPECT_EQ(summary["designSurface"].get<double>(), (f7[0] + f7[1] + f7[2]) / 3);
    EXPECT_EQ(summary["tubeCountRoundedUp"], 111);
    EXPECT_FALSE(summary.contains("feedHeat")) << "no feed temperature, no feed figures";
    EXPECT_EQ(doc["units"]["summary"]["surfaceSpread"], "%");
    EXPECT_EQ(doc["units"]["Stage4Input"]["heatTransferCoeff"], "кВт/(м2·К)");
}

TEST_F(ResultsJsonTest, AFailedStagesDocumentNamesItKeepsItsRecordsAndTheWarnings) {
    const std::string toml = withLine(plantTemplate(), "tubeLength", "tubeLength = -4");
    const BatchRun r = runFile(toml, {"--results", "json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err,
        "evaporator: pow: DOMAIN error\nevaporator: pow: DOMAIN error\n"
        "evaporator: pow: DOMAIN error\n"
        "evaporator: Расчет 6: Произошла ошибка в вычисляниях.\nПравильно задайте параметры.\n"
        "Stage6Result.heatFlux[1][1] = nan\n");
    const Json doc = parsed(r.out);
    EXPECT_EQ(doc["status"], "failed");
    EXPECT_TRUE(doc["converged"].is_null());
    EXPECT_EQ(doc["cause"], "Stage6Result.heatFlux[1][1] = nan");
    EXPECT_TRUE(doc["refusedValue"].is_null());
    EXPECT_EQ(doc["stage"], 6);
    EXPECT_EQ(doc["message"], "Произошла ошибка в вычисляниях.\nПравильно задайте параметры.");
    EXPECT_EQ(doc["warnings"],
              (Json{"pow: DOMAIN error", "pow: DOMAIN error", "pow: DOMAIN error"}));
    EXPECT_TRUE(doc["summary"].is_null());
    const Json& s = doc["stages"];
    EXPECT_EQ(s["stage5"]["status"], "ok");
    EXPECT_EQ(s["stage6"]["status"], "failed");
    EXPECT_EQ(s["stage6"]["message"], doc["message"]);
    EXPECT_TRUE(s["stage6"].contains("Stage6Result"));
    EXPECT_EQ(s["stage7"]["status"], "not run");
    EXPECT_TRUE(s["stage7"].contains("texts"));
    EXPECT_FALSE(s["stage7"].contains("Stage7Input"));

    const BatchRun refused = runFile(
        "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\nfeedRate = '1,5'\n"
        "initialConc = 10\nfinalConc = 30\n",
        {"--results", "json"});
    EXPECT_EQ(refused.status, 1);
    const Json d = parsed(refused.out);
    EXPECT_EQ(d["status"], "refused");
    EXPECT_TRUE(d["cause"].is_null());
    EXPECT_EQ(
        d["refusedValue"],
        (Json{{"file", "plant.toml"}, {"line", 4}, {"key", "feedRate"}, {"effect", nullptr}}));
    EXPECT_EQ(d["stages"]["stage1"]["message"], "Не задано или не верно введено значение");
    EXPECT_EQ(d["stages"]["stage1"]["texts"]["feedRate"], "1,5");
    EXPECT_EQ(d["stages"]["stage2"]["status"], "not given");
    EXPECT_FALSE(d["stages"]["stage2"].contains("texts"));
}

TEST_F(ResultsJsonTest, NonFiniteValuesAreNamedAndFiniteOnesReadBackExactly) {
    PlantFile plant;
    std::string error;
    ASSERT_TRUE(parsePlantText(plantTemplate(), "template", plant, error));
    DesignRun run;
    run.iteration.chain.stage2Result.steamTemp[0] = std::numeric_limits<double>::quiet_NaN();
    run.iteration.chain.stage2Result.steamTemp[1] = std::numeric_limits<double>::infinity();
    run.iteration.chain.stage2Result.steamTemp[2] = -std::numeric_limits<double>::infinity();
    run.iteration.chain.stage2Result.boilingTemp[0] = 0.1 + 0.2;
    run.iteration.chain.stage2Result.boilingTemp[1] = 5e-324;
    run.iteration.chain.stage2Result.boilingTemp[2] = -1.7976931348623157e308;
    const Json doc = parsed(designJson("p.toml", plant, run, false));
    const Json& r = doc["stages"]["stage2"]["Stage2Result"];
    EXPECT_EQ(r["steamTemp"], (Json{"nan", "inf", "-inf"}));
    EXPECT_EQ(r["boilingTemp"][0].get<double>(), 0.1 + 0.2);
    EXPECT_EQ(r["boilingTemp"][1].get<double>(), 5e-324);
    EXPECT_EQ(r["boilingTemp"][2].get<double>(), -1.7976931348623157e308);
}

// Each record filled with one byte, then each byte changed in turn: a byte
// whose change leaves the record's object in the document as it was belongs
// to no member the document holds.
TEST_F(ResultsJsonTest, EveryByteOfEveryStagesRecordsShowsInTheDocument) {
    PlantFile plant;
    std::string error;
    ASSERT_TRUE(parsePlantText(plantTemplate(), "template", plant, error));
    DesignRun run;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        const std::string stage = "stage" + std::to_string(n);
        const auto check = [&](auto& record, const std::string& name) {
            SCOPED_TRACE(name);
            const auto inDocument = [&] {
                return parsed(designJson("p.toml", plant, run, false))["stages"][stage][name];
            };
            char* bytes = static_cast<char*>(static_cast<void*>(&record));
            std::memset(bytes, 'A', sizeof record);
            const Json filled = inDocument();
            ASSERT_TRUE(filled.is_object());
            const Json units = parsed(designJson("p.toml", plant, run, false))["units"][name];
            std::vector<std::string> members, withUnits;
            for (const auto& [key, value] : filled.items()) members.push_back(key);
            for (const auto& [key, value] : units.items()) withUnits.push_back(key);
            EXPECT_EQ(members, withUnits) << "every member has its unit";
            std::string unshown;
            for (std::size_t b = 0; b < sizeof record; ++b) {
                bytes[b] = 'B';
                if (inDocument() == filled) unshown += ' ' + std::to_string(b);
                bytes[b] = 'A';
            }
            EXPECT_EQ(unshown, "")
                << "of the record's " << sizeof record << " bytes, those in no member";
        };
        auto& own = static_cast<typename Stage::Own&>(run.iteration.chain);
        if constexpr (requires { Stage::resultsLayout; }) {
            auto& [input, result] = own;
            check(input, "Stage" + std::to_string(n) + "Input");
            check(result, "Stage" + std::to_string(n) + "Result");
        } else {
            auto& [data] = own;
            check(data, "Stage1Data");
        }
        return true;
    });
}

}  // namespace
