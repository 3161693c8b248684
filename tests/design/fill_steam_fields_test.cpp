#include "design/fill_steam_fields.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "design/iterate_design.h"
#include "design/run_chain.h"
#include "plant/plant_template.h"
#include "plant/solution_fields.h"
#include "plant/steam_fields.h"
#include "steam/saturation.h"
#include "support/parsed_plant.h"
#include "support/plant_edit.h"

namespace {

std::string g(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Each property at the state point of the method, written out here apart
// from the program's table.
struct Expected {
    int stage;
    const char* key;
    double (*value)(const ChainRecords& c, int k);
};

double value(std::optional<double> v) { return v.value_or(-1); }

// The template with its water and steam properties "auto" and those of the
// solution typed, as the typed template gives them.
std::string steamAutoTemplate() {
    std::string text = withoutTable(plantTemplate(true), "solution");
    const std::string typed = plantTemplate();
    for (const SolutionField& s : solutionFields())
        text = withLine(text, std::string(s.key), lineOf(typed, std::string(s.key)));
    return text;
}

const Expected kExpected[] = {
    {2, "heatingSteamTemp",
     [](const ChainRecords&, int) { return value(steam::saturationTemperature(6)); }},
    {2, "condenserVaporTemp",
     [](const ChainRecords&, int) { return value(steam::saturationTemperature(0.2)); }},
    {3, "vaporizationHeat",
     [](const ChainRecords& c, int k) {
         return value(steam::vaporizationHeat(c.stage2Result.secondaryVaporTemp[k]));
     }},
    {3, "secondaryVaporPressure",
     [](const ChainRecords& c, int k) {
         return value(steam::saturationPressure(c.stage2Result.secondaryVaporTemp[k]));
     }},
    {3, "waterDensity",
     [](const ChainRecords& c, int k) {
         return value(steam::liquidDensity(c.stage2Result.boilingTemp[k]));
     }},
    {4, "waterBoilingTemp",
     [](const ChainRecords& c, int k) {
         return value(steam::saturationTemperature(c.stage3Result.midTubePressure[k]));
     }},
    {5, "heatingSteamEnthalpy",
     [](const ChainRecords& c, int k) {
         return value(steam::vaporEnthalpy(c.stage4Result.steamTemp[k]));
     }},
    {5, "condensateEnthalpy",
     [](const ChainRecords& c, int k) {
         return value(steam::liquidEnthalpy(c.stage4Result.steamTemp[k]));
     }},
    {5, "secondaryVaporEnthalpy",
     [](const ChainRecords& c, int k) {
         return value(steam::vaporEnthalpy(c.stage4Result.secondaryVaporTemp[k]));
     }},
    {6, "secondaryVaporDensity",
     [](const ChainRecords& c, int k) {
         return value(steam::vaporDensity(c.stage4Result.secondaryVaporTemp[k]));
     }},
    {6, "specificVaporizationHeat",
     [](const ChainRecords& c, int k) {
         return value(steam::vaporizationHeat(c.stage4Result.secondaryVaporTemp[k])) * 1000;
     }},
};

class SteamFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { clearFpFlags(); }
    void TearDown() override { clearFpFlags(); }
};

TEST_F(SteamFieldsTest, TheAutoTemplateTypesEachPropertyAtItsStatePointNearThePaperTables) {
    PlantFile plant = parsed(steamAutoTemplate());
    const PlantFile typed = parsed(plantTemplate());
    ChainRecords c{};
    const ChainRun run = runChain(plant, c);
    ASSERT_TRUE(run.ok()) << cp866::toUtf8(run.message);
    int automatic = 0, checked = 0;
    for (const auto& stage : plant.stages)
        for (const PlantField& f : stage->fields) automatic += f.automatic;
    EXPECT_EQ(automatic, 29) << "the template's water and steam properties";
    for (const Expected& e : kExpected) {
        const PlantStage& stage = *plant.stages[static_cast<std::size_t>(e.stage - 1)];
        for (int k = 0; stage.find(e.key, k); ++k, ++checked) {
            SCOPED_TRACE(std::string(e.key) + "[" + std::to_string(k) + "]");
            const PlantField& f = *stage.find(e.key, k);
            EXPECT_TRUE(f.automatic);
            EXPECT_EQ(f.text, g(e.value(c, k)));
            // The template's typed value was read off a paper table.
            const double paper = std::strtod(
                typed.stages[static_cast<std::size_t>(e.stage - 1)]->find(e.key, k)->text.c_str(),
                nullptr);
            EXPECT_NEAR(std::strtod(f.text.c_str(), nullptr), paper, 0.008 * paper);
        }
    }
    EXPECT_EQ(checked, automatic);
}

// The fills keep their texts by row and state point: designs at other
// state points in turn, each text again what the row gives there.
TEST_F(SteamFieldsTest, EachFillTypesTheValueOfItsOwnStatePointWhateverCameBefore) {
    std::vector<ChainRecords> chains;
    for (const char* temp : {"151.1", "140", "162.5", "151.1", "147"}) {
        PlantFile plant = parsed(withLine(steamAutoTemplate(), "heatingSteamTemp",
                                          std::string("heatingSteamTemp = ") + temp));
        ChainRecords c{};
        ASSERT_TRUE(runChain(plant, c).ok()) << temp;
        chains.push_back(c);
    }
    int checked = 0;
    for (int round = 0; round < 3; ++round)
        for (const ChainRecords& c : chains) {
            PlantFile plant = parsed(steamAutoTemplate());
            for (auto& stage : plant.stages) {
                std::string message;
                ASSERT_TRUE(fillSteamFields(*stage, c, message)) << cp866::toUtf8(message);
                for (const PlantField& f : stage->fields) {
                    const SteamField* s = filledSteamField(f);
                    if (!s) continue;
                    double at = 0;
                    EXPECT_EQ(f.text, g(*steamFieldValue(*s, f, c, at))) << f.key << " at " << at;
                    ++checked;
                }
            }
        }
    EXPECT_EQ(checked, 3 * 5 * 29);
}

TEST_F(SteamFieldsTest, EveryStatePointNamedInMessagesIsAResultOfItsStage) {
    for (const SteamField& s : steamFields()) {
        SCOPED_TRACE(std::string(s.key));
        if (s.takesPressure()) {
            EXPECT_EQ(s.point.key, "pressure");
            continue;
        }
        EXPECT_LT(s.point.stage, s.stage);
        bool found = false;
        forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
            if constexpr (requires { Stage::resultsLayout; })
                if (n == s.point.stage)
                    forEachField(Stage::resultsLayout, [&](const LayoutField& f) {
                        found = found || f.item.key == s.point.key;
                    });
            return true;
        });
        EXPECT_TRUE(found) << s.point.key;
    }
}

TEST_F(SteamFieldsTest, TheAutoTemplatesSurfacesAreWithinAThousandthOfTheTypedOnes) {
    for (const double tolerance : {0.02, 0.005}) {
        SCOPED_TRACE(tolerance);
        const Iteration typed = iterateDesign(parsed(plantTemplate()), {tolerance, 20});
        clearFpFlags();
        const Iteration automatic = iterateDesign(parsed(steamAutoTemplate()), {tolerance, 20});
        ASSERT_EQ(typed.end, IterationEnd::converged);
        ASSERT_EQ(automatic.end, IterationEnd::converged) << cp866::toUtf8(automatic.run.message);
        EXPECT_EQ(automatic.passes.size(), typed.passes.size());
        const DesignPass &a = automatic.passes.back(), &t = typed.passes.back();
        EXPECT_NEAR(a.reportSurface, t.reportSurface, 0.001 * t.reportSurface);
        EXPECT_NEAR(meanSurface(a.summary), meanSurface(t.summary), 0.001 * meanSurface(t.summary));
        EXPECT_NEAR(a.summary.heatingSteamFlow, t.summary.heatingSteamFlow,
                    0.001 * t.summary.heatingSteamFlow);
    }
}

TEST_F(SteamFieldsTest, EveryPassTypesThePropertiesOfItsOwnStage4) {
    const Iteration it = iterateDesign(parsed(steamAutoTemplate()), {0.005, 20});
    ASSERT_EQ(it.end, IterationEnd::converged) << cp866::toUtf8(it.run.message);
    ASSERT_EQ(it.passes.size(), 2u);
    PlantFile once = parsed(steamAutoTemplate());
    ChainRecords first{};
    clearFpFlags();
    ASSERT_TRUE(runChain(once, first).ok());
    const PlantStage &last = *it.plant.stages[4], &firstPass = *once.stages[4];
    for (int k = 1; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(last.find("heatingSteamEnthalpy", k)->text,
                  g(value(steam::vaporEnthalpy(it.chain.stage4Result.steamTemp[k]))));
        EXPECT_NE(last.find("heatingSteamEnthalpy", k)->text,
                  firstPass.find("heatingSteamEnthalpy", k)->text)
            << "stage 4's steam temperatures moved between the passes";
    }
}

}  // namespace
