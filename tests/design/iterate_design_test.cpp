#include "design/iterate_design.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "core/number_text.h"
#include "plant/plant_template.h"
#include "support/plant_edit.h"

namespace {

PlantFile plantOf(const std::string& toml) {
    PlantFile plant;
    std::string error;
    EXPECT_TRUE(parsePlantText(toml, "plant.toml", plant, error)) << error;
    return plant;
}

Iteration iterate(const std::string& toml, double tolerance = 0.02, int maxPasses = 20) {
    clearFpFlags();
    return iterateDesign(plantOf(toml), {tolerance, maxPasses});
}

// The texts the pass typed into stage 4: heatLoad, then heatTransferCoeff.
std::vector<std::string> stage4Texts(const DesignPass& p) {
    std::vector<std::string> texts;
    for (double q : p.heatLoad) texts.push_back(numberText(q));
    for (double k : p.heatTransferCoeff) texts.push_back(numberText(k));
    return texts;
}

// The figures below were worked out by hand from the stages' formulas (an
// independent recomputation of every pass), not taken from the program.

TEST(IterateDesignTest, TheTemplatesFirstPassAlreadyAgrees) {
    const Iteration it = iterate(plantTemplate());
    ASSERT_EQ(it.end, IterationEnd::converged) << cp866::toUtf8(it.run.message);
    ASSERT_EQ(it.passes.size(), 1u);
    const DesignPass& p = it.passes[0];
    EXPECT_NEAR(p.summary.surfaceSpread, 0.0159998, 1e-7);
    EXPECT_NEAR(p.summary.surface[0], 47.2528, 1e-4);
    EXPECT_NEAR(p.summary.surface[1], 46.9462, 1e-4);
    EXPECT_NEAR(p.summary.surface[2], 46.5024, 1e-4);
    EXPECT_NEAR(p.usefulTempDiff[2], 25.0839, 1e-4);
    EXPECT_NEAR(p.reportSurface, 47.0966, 1e-4);
    EXPECT_NEAR(p.summary.tubeCount, 110.286, 1e-3);
}

TEST(IterateDesignTest, AHalfPercentTakesASecondPassTypedFromStages5And6) {
    const Iteration it = iterate(plantTemplate(), 0.005);
    ASSERT_EQ(it.end, IterationEnd::converged) << cp866::toUtf8(it.run.message);
    ASSERT_EQ(it.passes.size(), 2u);
    const std::vector<std::string> typed = {"1167.89", "1149.54", "1384.26",
                                            "1.7446",  "1.64079", "1.18672"};
    EXPECT_EQ(stage4Texts(it.passes[1]), typed);
    const PlantStage& stage4 = *it.plant.stages[3];
    EXPECT_EQ(stage4.find("heatLoad", 0)->text, "1167.89") << "the plant as last typed";
    EXPECT_EQ(stage4.find("heatTransferCoeff", 2)->text, "1.18672");
    EXPECT_EQ(stage4.find("waterBoilingTemp", 0)->text, "132.8") << "not iterated";
    const DesignPass& p = it.passes[1];
    EXPECT_NEAR(p.summary.surfaceSpread, 0.000875862, 1e-9);
    EXPECT_NEAR(it.passes[0].reportSurface, 47.0966, 1e-4);
    EXPECT_NEAR(p.reportSurface, 46.8446, 1e-4);
    EXPECT_NEAR(p.usefulTempDiff[0], 14.2977, 1e-4);
    EXPECT_NEAR(p.summary.heatingSteamFlow, 2014.76, 1e-2);
    EXPECT_NEAR(it.chain.stage7Result.tubeCount, 109.696, 1e-3) << "the last pass's records";
}

// A design whose stage 6 coefficient steps between two values at the last
// passes, so that at 0.5 % they alternate.
const char* const kAlternating = R"([stage1]
fullName = "Иванов И.И."
group = "ХТ-31"
feedRate = 11016
initialConc = 10.9
finalConc = 28.5
[stage2]
heatingSteamTemp = 150.2
condenserVaporTemp = 52.9
hydraulicLoss = [1, 1, 1]
normalDepression = [3.4, 5.93, 16.58]
[stage3]
vaporizationHeat = [2208, 2279, 2374]
secondaryVaporPressure = [2.306, 0.839, 0.152]
waterDensity = [937.5, 962.6, 986.6]
solutionDensity = [1130, 1176, 1271]
tubeLength = 5.1
[stage4]
waterBoilingTemp = [126.1, 99.3, 73.3]
heatLoad = [2329, 1096, 1738]
heatTransferCoeff = [1.7, 1.06, 1.53]
[stage5]
heatingSteamEnthalpy = [2712, 2683, 2646]
condensateEnthalpy = [629, 515, 391]
feedDissolutionHeat = 0
dissolutionHeat = [0, 0, 0]
secondaryVaporEnthalpy = [2684, 2648, 2591]
solutionHeatCapacity = [3.82, 3.69, 3.42]
feedHeatCapacity = 3.9
heatLossFactor = 1.03
[stage6]
secondaryVaporDensity = [1.234, 0.485, 0.099]
specificVaporizationHeat = [2208000, 2279000, 2374000]
solutionViscosity = [0.00038, 0.00067, 0.0047]
solutionConductivity = [0.649, 0.69, 0.573]
surfaceTension = [0.0494, 0.0591, 0.0817]
scaleThickness = 0.0005
wallThickness = 0.002
scaleConductivity = 2
wallConductivity = 46.5
[stage7]
tubeOuterDiameter = 0.038
)";

TEST(IterateDesignTest, PassesThatWouldRepeatAnEarlierOneEndInACycle) {
    const Iteration it = iterate(kAlternating, 0.005);
    ASSERT_EQ(it.end, IterationEnd::cycle) << cp866::toUtf8(it.run.message);
    ASSERT_EQ(it.passes.size(), 9u);
    EXPECT_EQ(it.repeatedPass, 8);
    const DesignPass& last = it.passes.back();
    std::vector<std::string> next;
    for (double q : last.computedHeatLoad) next.push_back(numberText(q));
    for (double k : last.computedCoeff) next.push_back(numberText(k / 1000));
    EXPECT_EQ(next, stage4Texts(it.passes[7]));
    EXPECT_NE(stage4Texts(it.passes[8]), stage4Texts(it.passes[7]));
    EXPECT_NEAR(last.summary.surfaceSpread, 0.0106128, 1e-7);
    EXPECT_EQ(stage4Texts(it.passes[8])[0], "1075.47");
    EXPECT_EQ(it.plant.stages[3]->find("heatLoad", 0)->text, "1075.47") << "the last pass run";

    const Iteration loose = iterate(kAlternating);
    EXPECT_EQ(loose.end, IterationEnd::converged);
    EXPECT_EQ(loose.passes.size(), 5u);
}

TEST(IterateDesignTest, EachWayOfEndingHasItsPassesAndRecords) {
    const std::string inW =
        withLine(plantTemplate(), "heatTransferCoeff", "heatTransferCoeff = [1750, 1640, 1170]");
    {
        SCOPED_TRACE("coefficients in W/(m2*K): the first pass's surfaces agree, stage 7's not");
        const Iteration it = iterate(inW);
        ASSERT_EQ(it.end, IterationEnd::converged);
        ASSERT_EQ(it.passes.size(), 2u);
        EXPECT_NEAR(it.passes[0].summary.surfaceSpread, 0.0159998, 1e-7);
        EXPECT_NEAR(it.passes[0].reportSurface, 0.0470966, 1e-7);
        EXPECT_NEAR(it.passes[1].reportSurface, 46.8446, 1e-4);
        EXPECT_EQ(stage4Texts(it.passes[1])[3], "1.7446");
    }
    {
        SCOPED_TRACE("\"auto\": the first pass types 1");
        std::string toml = withLine(plantTemplate(), "heatLoad", "heatLoad = \"auto\"");
        toml = withLine(toml, "heatTransferCoeff", "heatTransferCoeff = \"auto\"");
        const Iteration it = iterate(toml);
        ASSERT_EQ(it.end, IterationEnd::converged);
        ASSERT_EQ(it.passes.size(), 4u);
        EXPECT_EQ(stage4Texts(it.passes[0]), std::vector<std::string>(6, "1"));
        const double spreads[] = {0.707064, 0.130356, 0.0253853, 0.00664115};
        for (std::size_t p = 0; p < 4; ++p)
            EXPECT_NEAR(it.passes[p].summary.surfaceSpread, spreads[p], 1e-6) << p;
        EXPECT_NEAR(it.passes[3].reportSurface, 46.8648, 1e-4);
    }
    {
        SCOPED_TRACE("the pass limit");
        const Iteration it = iterate(plantTemplate(), 0.005, 1);
        EXPECT_EQ(it.end, IterationEnd::passLimit);
        EXPECT_EQ(it.passes.size(), 1u);
        EXPECT_EQ(it.plant.stages[3]->find("heatLoad", 0)->text, "1170");
    }
    {
        SCOPED_TRACE("pass 2 takes effect 3's steam below stage 6's table");
        std::string toml = withLine(plantTemplate(), "heatingSteamTemp", "heatingSteamTemp = 140");
        toml = withLine(toml, "heatTransferCoeff", "heatTransferCoeff = [1.75, 1.64, 0.4]");
        const Iteration it = iterate(toml);
        EXPECT_EQ(it.end, IterationEnd::refused);
        EXPECT_EQ(it.passes.size(), 1u);
        EXPECT_EQ(it.run.refusedStage, 6);
        EXPECT_EQ(it.run.refusedField, -1);
        EXPECT_EQ(cp866::toUtf8(it.run.message),
                  "Значения темературы греющего пара выходит за интервал '95 - 185'");
        EXPECT_LT(it.chain.stage4Result.steamTemp[2], 95) << "the refused pass's records";
        EXPECT_NEAR(it.chain.stage4Result.steamTemp[2], 94.57, 0.005);
    }
}

}  // namespace
