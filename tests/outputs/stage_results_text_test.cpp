#include "outputs/stage_results_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "core/number_text.h"
#include "steam/saturation.h"
#include "support/parsed_plant.h"

namespace {

double value(std::optional<double> v) { return v.value_or(-1); }

TEST(FilledFieldsText, FilledValuesAreShownBesideTheirKeysAndTypedOnesAsADash) {
    PlantFile plant = parsed(
        "[solution]\nsolute = 'NaOH'\n"
        "[stage2]\nheatingSteamTemp = { pressure = 6 }\ncondenserVaporTemp = 59.7\n"
        "hydraulicLoss = [1, 1, 1]\nnormalDepression = [3.4, 5.6, 17]\n"
        "[stage3]\nvaporizationHeat = ['auto', 2252, 'auto']\n"
        "secondaryVaporPressure = [2.89, 1.1, 0.21]\nwaterDensity = [930, 952, 973]\n"
        "solutionDensity = [1090, 'auto', 1290]\ntubeLength = 4\n");
    clearFpFlags();
    ChainRecords c{};
    ASSERT_TRUE(runChain(plant, c).ok());
    EXPECT_EQ(cp866::toUtf8(filledFieldsText(2, *plant.stages[1], plant.solute)),
              "Расчет 2: свойства воды и пара по IAPWS-IF97\n"
              "  heatingSteamTemp           158.071  (pressure = 6 кгс/см2)\n");
    const std::string r1 =
        numberText(value(steam::vaporizationHeat(c.stage2Result.secondaryVaporTemp[0])));
    const std::string r3 =
        numberText(value(steam::vaporizationHeat(c.stage2Result.secondaryVaporTemp[2])));
    ASSERT_EQ(r1.size(), 7u);
    ASSERT_EQ(r3.size(), 7u);
    const std::string density = plant.stages[2]->find("solutionDensity", 1)->text;
    ASSERT_FALSE(density.empty());
    EXPECT_EQ(cp866::toUtf8(filledFieldsText(3, *plant.stages[2], plant.solute)),
              "Расчет 3: свойства воды и пара по IAPWS-IF97\n"
              "  vaporizationHeat           " +
                  r1 + "         -   " + r3 +
                  "\n"
                  "Расчет 3: свойства раствора (NaOH)\n"
                  "  solutionDensity                  -" +
                  std::string(10 - density.size(), ' ') + density + "         -\n");
    EXPECT_EQ(plant.stages[2]->find("vaporizationHeat", 1)->text, "2252");
}

}  // namespace
