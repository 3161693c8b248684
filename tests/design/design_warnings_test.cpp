#include "design/design_warnings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "plant/plant_template.h"
#include "support/parsed_plant.h"

namespace {

// Texts of stage 6's heat of vaporization, some plainly large, some that
// only their conversion shows below 1e4 J/kg (or not a number).
TEST(DesignWarnings, AHeatOfVaporizationIsWarnedWhenItsTextConvertsBelowTheLeast) {
    const struct {
        const char* text;
        bool warned;
    } cases[] = {
        {"2149000", false},  {"10000", false},     {"12345.", false},
        {"12345.25", false}, {"9999.99", true},    {"00012", true},
        {"12345e-3", true},  {"12345.6e-2", true}, {"-12345", true},
        {".12345", true},    {" 12345", false},    {"12345 ", false},
        {"0x12345", false},  {"12,345", false},    {"", false},
        {"auto", false},     {"1e300", false},     {"1000000000000000000000000e-30", true},
    };
    PlantFile plant = parsed(plantTemplate());
    PlantField& heat = *plant.stages[5]->find("specificVaporizationHeat", 1);
    for (const auto& c : cases) {
        heat.text = c.text;
        int warned = 0;
        for (const std::string& w : designWarnings(plant, Iteration{}, std::nullopt, std::nullopt))
            warned += w.starts_with(
                "Предупреждение: корпус 2: удельная теплота парообразования расчета 6"_cp);
        EXPECT_EQ(warned, c.warned ? 1 : 0) << c.text;
    }
}

}  // namespace
