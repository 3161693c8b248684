#include "sweep/sweep_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "plant/plant_template.h"
#include "sweep/range.h"

namespace {

PlantFile templatePlant() {
    PlantFile plant;
    std::string error;
    EXPECT_TRUE(parsePlantText(plantTemplate(), "template", plant, error)) << error;
    return plant;
}

TEST(SweepGrid, KeyFormsNameTheirFieldAndRangesGiveTheValuesAsTyped) {
    const struct {
        const char* argument;
        int stage;
        std::size_t field;  // in the stage's texts
        std::vector<std::string> texts;
    } cases[] = {
        {"stage1.finalConc=20:40:5", 1, 4, {"20", "25", "30", "35", "40"}},
        {"stage1.finalConc=20:41:5", 1, 4, {"20", "25", "30", "35", "40"}},
        {"stage1.finalConc=40:20:-10", 1, 4, {"40", "30", "20"}},
        {"stage1.finalConc=30:30:1", 1, 4, {"30"}},
        // A TO within a millionth of a step of the last value is that value.
        {"stage1.finalConc=30:30.29999999:0.1", 1, 4, {"30", "30.1", "30.2", "30.29999999"}},
        {"stage1.finalConc=30.0,25,2.5e1", 1, 4, {"30", "25", "25"}},
        {"stage2.heatingSteamTemp=150", 2, 0, {"150"}},
        {"stage2.normalDepression[1]=1", 2, 5, {"1"}},
        {"stage2.normalDepression[3]=1,2.5", 2, 7, {"1", "2.5"}},
        // Rounded to the decimals written, not 0.30000000000000004.
        {"stage3.tubeLength=0.1:0.3:0.1", 3, 12, {"0.1", "0.2", "0.3"}},
        {"stage6.scaleThickness=5e-4:1e-3:2.5e-4", 6, 15, {"5e-04", "0.00075", "0.001"}},
        {"stage1.feedRate=1e4:2e4:5e3", 1, 2, {"10000", "15000", "20000"}},
        {"stage7.tubeOuterDiameter=-0.5:0.5:0.25", 7, 0, {"-0.5", "-0.25", "0", "0.25", "0.5"}},
    };
    const PlantFile plant = templatePlant();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        SweepAxis axis;
        std::string error;
        ASSERT_TRUE(parseSweepAxis(c.argument, plant, axis, error)) << error;
        EXPECT_EQ(axis.stage, c.stage);
        EXPECT_EQ(axis.field, c.field);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < axis.count(); ++i) texts.push_back(axis.text(i));
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(axis.key, std::string(c.argument).substr(0, std::string(c.argument).find('=')));
    }
    // What the plot's axis says about the field, its unit included.
    const struct {
        const char* argument;
        const char* label;
    } labels[] = {
        {"stage1.finalConc=30", "Конечная концентрация раствора X2, %вес"},
        {"stage2.heatingSteamTemp=150", "Температура гр. пара, С"},
        {"stage2.normalDepression[3]=1",
         "Значения \"нормальной\" температурной депрессии, C: Корпус 3"},
        {"stage3.tubeLength=4", "Длина греющих трубок, м"},
    };
    for (const auto& l : labels) {
        SweepAxis axis;
        std::string error;
        ASSERT_TRUE(parseSweepAxis(l.argument, plant, axis, error)) << error;
        EXPECT_EQ(axis.label, l.label);
    }
}

TEST(SweepGrid, ARangeGivesTheValuesTheRangeReaderGives) {
    const PlantFile plant = templatePlant();
    for (const char* range : {"30:30.29999999:0.1", "0:0.9999999999:0.1", "0.1:0.7:0.1",
                              "20:40:0.05", "40:20:-0.3", "5e-4:1e-3:2.5e-4"}) {
        SCOPED_TRACE(range);
        Range values;
        std::string_view badPart;
        ASSERT_EQ(readRange(range, kMaxSweepPoints, values, badPart), RangeStatus::ok);
        SweepAxis axis;
        std::string error;
        ASSERT_TRUE(parseSweepAxis(std::string("stage1.finalConc=") + range, plant, axis, error))
            << error;
        ASSERT_EQ(axis.count(), values.count);
        for (std::size_t i = 0; i < values.count; ++i) EXPECT_EQ(axis.value(i), values.value(i));
    }
}

TEST(SweepGrid, BadSweepsAreRefusedWithAOneLineReasonNamingTheOption) {
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"stage1.finalConk=1"}, "--sweep 'stage1.finalConk=1': нет такого поля исходных данных"},
        {{"stage8.finalConc=1"}, "--sweep 'stage8.finalConc=1': нет такого поля исходных данных"},
        {{"finalConc=1"}, "--sweep 'finalConc=1': нет такого поля исходных данных"},
        {{"stage1.evaporatedWater=1"},
         "--sweep 'stage1.evaporatedWater=1': нет такого поля исходных данных"},
        {{"stage1.fullName=1"},
         "--sweep 'stage1.fullName=1': текстовое поле: перебирать можно только числа"},
        {{"stage2.normalDepression=1"},
         "--sweep 'stage2.normalDepression=1': поле по корпусам: нужен номер корпуса, КЛЮЧ[1] .. "
         "КЛЮЧ[3]"},
        {{"stage2.normalDepression[4]=1"},
         "--sweep 'stage2.normalDepression[4]=1': номер корпуса от 1 до 3"},
        {{"stage2.normalDepression[0]=1"},
         "--sweep 'stage2.normalDepression[0]=1': номер корпуса от 1 до 3"},
        {{"stage1.finalConc[1]=1"}, "--sweep 'stage1.finalConc[1]=1': поле не по корпусам"},
        {{"stage1.finalConc"},
         "--sweep 'stage1.finalConc': нужно КЛЮЧ=ОТ:ДО:ШАГ или КЛЮЧ=З1,З2,..."},
        {{"stage1.finalConc=20:40:0"}, "--sweep 'stage1.finalConc=20:40:0': шаг равен нулю"},
        {{"stage1.finalConc=20:40:-5"},
         "--sweep 'stage1.finalConc=20:40:-5': шаг не того знака: от ОТ до ДО не дойти"},
        {{"stage1.finalConc=20:40"}, "--sweep 'stage1.finalConc=20:40': нужно ОТ:ДО:ШАГ"},
        {{"stage1.finalConc=1:2:3:4"}, "--sweep 'stage1.finalConc=1:2:3:4': нужно ОТ:ДО:ШАГ"},
        {{"stage1.finalConc=20:4o:5"}, "--sweep 'stage1.finalConc=20:4o:5': не число: '4o'"},
        {{"stage1.finalConc=inf:1:1"}, "--sweep 'stage1.finalConc=inf:1:1': не число: 'inf'"},
        {{"stage1.finalConc="}, "--sweep 'stage1.finalConc=': пустой список значений"},
        {{"stage1.finalConc=1,,2"}, "--sweep 'stage1.finalConc=1,,2': пустое значение в списке"},
        {{"stage1.finalConc=0:2000000:1"},
         "--sweep 'stage1.finalConc=0:2000000:1': больше 1000000 точек"},
        {{"stage1.finalConc=1.2345678901234567e-300"},
         "--sweep 'stage1.finalConc=1.2345678901234567e-300': значение длиннее поля (не более 19 "
         "знаков): 1.2345678901234568e-300"},
        {{"stage1.finalConc=20:30:1", "stage1.finalConc=5"},
         "--sweep 'stage1.finalConc=5': это поле уже перебирается"},
        {{"stage1.feedRate=0:1000:1", "stage1.finalConc=0:1000:1"},
         "--sweep 'stage1.finalConc=0:1000:1': в сетке больше 1000000 точек"},
        {{"stage3.tubeLength.pressure=6"},
         "--sweep 'stage3.tubeLength.pressure=6': давление задается только для "
         "heatingSteamTemp и condenserVaporTemp расчета 2"},
        {{"stage2.hydraulicLoss[1].pressure=6"},
         "--sweep 'stage2.hydraulicLoss[1].pressure=6': давление задается только для "
         "heatingSteamTemp и condenserVaporTemp расчета 2"},
    };
    const PlantFile plant = templatePlant();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        SweepGrid grid;
        std::string error;
        EXPECT_FALSE(makeSweepGrid(c.arguments, plant, grid, error));
        EXPECT_EQ(error, c.error);
    }
    PlantFile withoutStage3 = plant;
    withoutStage3.stages[2].reset();
    SweepGrid grid;
    std::string error;
    EXPECT_FALSE(makeSweepGrid({"stage3.tubeLength=4"}, withoutStage3, grid, error));
    EXPECT_EQ(error, "--sweep 'stage3.tubeLength=4': этого расчета нет в файле");
}

TEST(SweepGrid, TheFirstKeyIsOutermostAndEachPointTypesItsValues) {
    PlantFile plant = templatePlant();
    SweepGrid grid;
    std::string error;
    ASSERT_TRUE(makeSweepGrid({"stage1.finalConc=20,30", "stage2.normalDepression[3]=1:3:1",
                               "stage7.tubeOuterDiameter=0.03,0.04"},
                              plant, grid, error))
        << error;
    ASSERT_EQ(grid.pointCount, 12u);
    std::vector<std::string> points;
    for (std::size_t p = 0; p < grid.pointCount; ++p) {
        grid.apply(p, plant);
        points.push_back(plant.stages[0]->fields[4].text + " " + plant.stages[1]->fields[7].text +
                         " " + plant.stages[6]->fields[0].text);
    }
    EXPECT_EQ(points,
              (std::vector<std::string>{"20 1 0.03", "20 1 0.04", "20 2 0.03", "20 2 0.04",
                                        "20 3 0.03", "20 3 0.04", "30 1 0.03", "30 1 0.04",
                                        "30 2 0.03", "30 2 0.04", "30 3 0.03", "30 3 0.04"}));
}

}  // namespace

namespace {
TEST(SweepGrid, APressureKeyGivesTheTemperatureFieldItsSaturationPressure) {
    PlantFile plant = templatePlant();
    SweepGrid grid;
    std::string error;
    ASSERT_TRUE(makeSweepGrid({"stage2.heatingSteamTemp.pressure=5,6"}, plant, grid, error))
        << error;
    ASSERT_EQ(grid.pointCount, 2u);
    EXPECT_TRUE(grid.axes[0].pressure);
    grid.apply(1, plant);
    const PlantField* field = plant.stages[1]->find("heatingSteamTemp", 0);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->automatic);
    EXPECT_EQ(field->pressure, 6);
}
}  // namespace
