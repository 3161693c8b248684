#include "design/fill_solution_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "core/number_text.h"
#include "design/iterate_design.h"
#include "design/run_chain.h"
#include "plant/plant_template.h"
#include "plant/solution_fields.h"
#include "solution/solutes.h"

namespace {

using solution::Property;

PlantFile parsed(const std::string& toml) {
    PlantFile plant;
    std::string error;
    EXPECT_TRUE(parsePlantText(toml, "plant.toml", plant, error)) << error;
    return plant;
}

const solution::Solute& naoh() { return *solution::findSolute("NaOH"); }

// Each field at the state point of the method, written out here apart from
// the program's table: the concentration, then the temperature.
struct Expected {
    int stage;
    const char* key;
    Property property;
    double (*conc)(const ChainRecords& c, int k);
    double (*temp)(const ChainRecords& c, int k);
};

double effect(const ChainRecords& c, int k) { return c.stage1.effectConc[k]; }
double feed(const ChainRecords& c, int) { return c.stage1.initialConc; }

const Expected kExpected[] = {
    {2, "normalDepression", Property::normalDepression, effect,
     [](const ChainRecords&, int) { return 0.0; }},
    {3, "solutionDensity", Property::density, effect,
     [](const ChainRecords& c, int k) { return c.stage2Result.boilingTemp[k]; }},
    {5, "solutionHeatCapacity", Property::heatCapacity, effect,
     [](const ChainRecords& c, int k) { return c.stage4Result.surfaceBoilingTemp[k]; }},
    {5, "feedHeatCapacity", Property::heatCapacity, feed,
     [](const ChainRecords& c, int) { return c.stage4Result.surfaceBoilingTemp[0]; }},
    {6, "solutionViscosity", Property::viscosity, effect,
     [](const ChainRecords& c, int k) { return c.stage4Result.tubeBoilingTemp[k]; }},
};

class SolutionFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { clearFpFlags(); }
    void TearDown() override { clearFpFlags(); }
};

TEST_F(SolutionFieldsTest, TheAutoTemplateTypesEachPropertyOfNaOHAtItsStatePoint) {
    PlantFile plant = parsed(plantTemplate(true));
    ASSERT_EQ(plant.solute, &naoh());
    ChainRecords c{};
    const ChainRun run = runChain(plant, c);
    ASSERT_TRUE(run.ok()) << cp866::toUtf8(run.message);
    int automatic = 0, checked = 0;
    for (int n = 1; n <= kStageCount; ++n)
        for (const PlantField& f : plant.stages[static_cast<std::size_t>(n - 1)]->fields)
            automatic += filledSolutionField(f) != nullptr;
    EXPECT_EQ(automatic, 13) << "the depression, density, heat capacities and viscosity";
    for (const Expected& e : kExpected) {
        const PlantStage& stage = *plant.stages[static_cast<std::size_t>(e.stage - 1)];
        for (int k = 0; stage.find(e.key, k); ++k, ++checked) {
            SCOPED_TRACE(std::string(e.key) + "[" + std::to_string(k) + "]");
            const solution::Value v =
                solution::evaluate(naoh(), e.property, e.conc(c, k), e.temp(c, k));
            ASSERT_NE(v.validity, solution::Validity::refused);
            EXPECT_EQ(stage.find(e.key, k)->text, numberText(v.value));
        }
    }
    EXPECT_EQ(checked, automatic);
    // What NaOH lacks stays as typed.
    EXPECT_EQ(plant.stages[5]->find("surfaceTension", 0)->text, "0.054");
    EXPECT_EQ(plant.stages[4]->find("feedDissolutionHeat", 0)->text, "0");
}

// Effect 1 boils above the 120 deg C of the density's data, effect 2 below.
TEST_F(SolutionFieldsTest, AValueBeyondTheFittedRangeIsTypedWithAWarningNamingItsPoint) {
    PlantFile plant = parsed(plantTemplate(true));
    ChainRecords c{};
    const ChainRun run = runChain(plant, c);
    ASSERT_TRUE(run.ok());
    ASSERT_GT(c.stage2Result.boilingTemp[0], 120);
    ASSERT_LT(c.stage2Result.boilingTemp[1], 120);
    std::vector<std::string> warnings;
    for (const SolutionPoint& p : run.warnings) warnings.push_back(solutionWarningText(p));
    const auto density = [&](int k) {
        return std::count_if(warnings.begin(), warnings.end(), [&](const std::string& w) {
            return w.starts_with("Предупреждение: Расчет 3: solutionDensity (корпус "_cp +
                                 std::to_string(k) + "):");
        });
    };
    EXPECT_EQ(density(1), 1);
    EXPECT_EQ(density(2), 0);
    EXPECT_EQ(density(3), 0);
    const std::string expected =
        "Предупреждение: Расчет 3: solutionDensity (корпус 1): плотность раствора, кг/м3, при "
        "концентрации effectConc расчета 1 = " +
        numberText(c.stage1.effectConc[0]) +
        " % и температуре boilingTemp расчета 2 = " + numberText(c.stage2Result.boilingTemp[0]) +
        " °C вне области, по которой подобрана корреляция (0 .. 50.29 %, 4 .. 120 °C): "
        "набрано " +
        plant.stages[2]->find("solutionDensity", 0)->text;
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), cp866::fromUtf8(expected)),
              warnings.end());
}

// Pass 2 runs stage 2 again, its depressions at the concentrations of pass
// 1's stage 5.
TEST_F(SolutionFieldsTest, ALaterPassTypesTheValuesAtTheConcentrationsOfThePassBefore) {
    const PlantFile plant = parsed(plantTemplate(true));
    const Iteration one = iterateDesign(plant, {1e-9, 1});
    const Iteration two = iterateDesign(plant, {1e-9, 2});
    ASSERT_EQ(one.end, IterationEnd::passLimit);
    ASSERT_EQ(two.end, IterationEnd::passLimit);
    EXPECT_EQ(two.firstPassStage, 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const double conc = one.chain.stage5Result.effectConc[k];
        EXPECT_NE(numberText(conc), numberText(one.chain.stage1.effectConc[k]));
        const std::string typed = two.plant.stages[1]->find("normalDepression", k)->text;
        EXPECT_EQ(
            typed,
            numberText(solution::evaluate(naoh(), Property::normalDepression, conc, 0).value));
        EXPECT_NE(typed, one.plant.stages[1]->find("normalDepression", k)->text);
    }
    // The report of the last pass is that of its own records, from stage 2 on.
    EXPECT_NE(two.chain.stage2Result.boilingTemp[0], one.chain.stage2Result.boilingTemp[0]);
}

}  // namespace
