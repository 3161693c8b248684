#include "plant/read_plant.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plant/plant_template.h"
#include "plant/write_plant.h"
#include "support/parsed_plant.h"

namespace {

TEST(PlantFileTest, EachFieldKeepsItsTextItsLineAndWhetherItIsAuto) {
    const PlantFile plant = parsed(
        "# a design\n"
        "[stage4]\n"
        "waterBoilingTemp = [\n"
        "  132.8,\n"
        "  '104.8', 74.9]\n"
        "heatLoad = 'auto'\n"
        "[stage1]\n"
        "fullName = 'auto'\n"
        "[stage2]\n"
        "hydraulicLoss = ['auto', 1, 2]\n");
    EXPECT_EQ(plant.name, "plant.toml");
    const PlantStage& s4 = *plant.stages[3];
    EXPECT_EQ(s4.line, 2);
    ASSERT_EQ(s4.fields.size(), 9u);
    struct Want {
        const char* key;
        int element;
        const char* text;
        int line;
        bool automatic;
    };
    const Want want[] = {
        {"waterBoilingTemp", 0, "132.8", 4, false},
        {"waterBoilingTemp", 1, "104.8", 5, false},
        {"waterBoilingTemp", 2, "74.9", 5, false},
        {"heatLoad", 0, "", 6, true},
        {"heatLoad", 2, "", 6, true},
        {"heatTransferCoeff", 1, "", 0, false},
    };
    for (const Want& w : want) {
        SCOPED_TRACE(std::string(w.key) + std::to_string(w.element));
        const PlantField* f = s4.find(w.key, w.element);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->text, w.text);
        EXPECT_EQ(f->line, w.line);
        EXPECT_EQ(f->given(), w.line != 0);
        EXPECT_EQ(f->automatic, w.automatic);
        EXPECT_EQ(f->kind, DialogItem::Kind::numericField);
    }
    EXPECT_EQ(s4.find("heatLoad", 3), nullptr);
    const PlantField& name = *plant.stages[0]->find("fullName", 0);
    EXPECT_EQ(name.text, "auto") << "a name, not a value to fill";
    EXPECT_FALSE(name.automatic);
    EXPECT_EQ(name.kind, DialogItem::Kind::textField);
    EXPECT_EQ(plant.stages[0]->find("evaporatedWater", 0)->kind, DialogItem::Kind::resultField);
    const PlantField& element = *plant.stages[1]->find("hydraulicLoss", 0);
    EXPECT_EQ(element.text, "auto") << "only a whole key is \"auto\"";
    EXPECT_FALSE(element.automatic);
    EXPECT_FALSE(plant.stages[2].has_value());
}

TEST(PlantFileTest, WaterAndSteamPropertiesMayBeAutoElementByElement) {
    const PlantFile plant = parsed(
        "[stage3]\nvaporizationHeat = ['auto', 2252, 'auto']\n"
        "[stage6]\nspecificVaporizationHeat = [\n  2149000,\n  'auto',\n  2357000]\n");
    const PlantStage& s3 = *plant.stages[2];
    EXPECT_TRUE(s3.find("vaporizationHeat", 0)->automatic);
    EXPECT_EQ(s3.find("vaporizationHeat", 0)->text, "");
    EXPECT_FALSE(s3.find("vaporizationHeat", 1)->automatic);
    EXPECT_EQ(s3.find("vaporizationHeat", 1)->text, "2252");
    EXPECT_TRUE(s3.find("vaporizationHeat", 2)->automatic);
    const PlantField& r = *plant.stages[5]->find("specificVaporizationHeat", 1);
    EXPECT_TRUE(r.automatic);
    EXPECT_EQ(r.line, 6) << "the element's own line";
}

struct PressureCase {
    const char* toml;
    double pressure;    // of heatingSteamTemp; 0: refused
    std::string error;  // UTF-8
};

TEST(PlantFileTest, Stage2sTemperaturesAloneTakeAPositivePressure) {
    const std::string only =
        ": { pressure = ... } допустимо только для heatingSteamTemp и condenserVaporTemp "
        "расчета 2";
    const std::string steam = "plant.toml:2: [stage2] heatingSteamTemp: ";
    const std::string positive =
        steam + "давление pressure должно быть положительным числом, кгс/см2";
    const std::string shape = steam + "нужно { pressure = P }, P в кгс/см2 (абс.)";
    const PressureCase cases[] = {
        {"[stage2]\nheatingSteamTemp = { pressure = 6 }\n", 6, ""},
        {"[stage2]\nheatingSteamTemp = { pressure = 0.2 }\n", 0.2, ""},
        {"[stage2.heatingSteamTemp]\npressure = 1e-2\n", 0.01, ""},
        {"[stage2]\nheatingSteamTemp = { pressure = 0 }\n", 0, positive},
        {"[stage2]\nheatingSteamTemp = { pressure = -6 }\n", 0, positive},
        {"[stage2]\nheatingSteamTemp = { pressure = '6' }\n", 0, positive},
        {"[stage2]\nheatingSteamTemp = { pressure = inf }\n", 0, positive},
        {"[stage2]\nheatingSteamTemp = { pressure = nan }\n", 0, positive},
        {"[stage2]\nheatingSteamTemp = { pressure = 6, unit = 'bar' }\n", 0, shape},
        {"[stage2]\nheatingSteamTemp = { pressur = 6 }\n", 0, shape},
        {"[stage3]\ntubeLength = { pressure = 6 }\n", 0,
         "plant.toml:2: [stage3] tubeLength" + only},
        {"[stage2]\nnormalDepression = [1, { pressure = 6 }, 2]\n", 0,
         "plant.toml:2: [stage2] normalDepression" + only},
        {"[stage1]\nfullName = { pressure = 6 }\n", 0,
         "plant.toml:2: [stage1] fullName: нужна строка"},
    };
    for (const PressureCase& c : cases) {
        SCOPED_TRACE(c.toml);
        PlantFile plant;
        std::string error;
        const bool ok = parsePlantText(c.toml, "plant.toml", plant, error);
        ASSERT_EQ(ok, c.pressure > 0) << error;
        if (!ok) {
            EXPECT_EQ(error, c.error);
            continue;
        }
        const PlantField& f = *plant.stages[1]->find("heatingSteamTemp", 0);
        EXPECT_EQ(f.pressure, c.pressure);
        EXPECT_TRUE(f.automatic);
        EXPECT_EQ(f.text, "");
        EXPECT_TRUE(f.given());
    }
}

struct FeedCase {
    const char* toml;
    std::optional<double> temperature;
    std::string error;  // UTF-8; empty: read
};

TEST(PlantFileTest, TheFeedTableGivesItsTemperatureAFiniteNumber) {
    const std::string number =
        "plant.toml:3: [feed] temperature: температура исходного раствора должна быть числом, °C";
    const FeedCase cases[] = {
        {"[stage1]\n[feed]\ntemperature = 20\n", 20, ""},
        {"[feed]\ntemperature = -5.5\n[stage2]\n", -5.5, ""},
        {"[stage1]\n", std::nullopt, ""},
        {"[stage1]\n[feed]\ntemperature = '20'\n", std::nullopt, number},
        {"[stage1]\n[feed]\ntemperature = nan\n", std::nullopt, number},
        {"[stage1]\n[feed]\ntemperature = inf\n", std::nullopt, number},
        {"[stage1]\n[feed]\ntemprature = 20\n", std::nullopt,
         "plant.toml:3: [feed] temprature: неизвестный ключ"},
        {"[stage1]\nfeed = 20\n", std::nullopt, "plant.toml:2: [stage1] feed: неизвестный ключ"},
        {"feed = 20\n[stage1]\n", std::nullopt, "plant.toml:1: [feed]: должна быть таблицей"},
        {"[feed]\ntemperature = 20\n", std::nullopt, "plant.toml:1: no [stageN] table"},
    };
    for (const FeedCase& c : cases) {
        SCOPED_TRACE(c.toml);
        PlantFile plant;
        std::string error;
        const bool ok = parsePlantText(c.toml, "plant.toml", plant, error);
        EXPECT_EQ(ok, c.error.empty());
        EXPECT_EQ(error, c.error);
        if (!ok) continue;
        EXPECT_EQ(plant.feedTemperature, c.temperature);
    }
}

TEST(PlantFileTest, ATypedValueIsItsTextWithSixSignificantDigits) {
    PlantField f;
    const std::pair<double, const char*> cases[] = {
        {1167.891234, "1167.89"},
        {1.744599, "1.7446"},
        {1, "1"},
        {1.5e-7, "1.5e-07"},
        {-1.23456789e-300, "-1.23457e-300"},
        {123456789, "1.23457e+08"},
    };
    for (const auto& [value, text] : cases) {
        f.type(value);
        EXPECT_EQ(f.text, text);
    }
}

TEST(PlantFileTest, AWrittenPlantReadsBackToTheSameTexts) {
    PlantFile plant = parsed(plantTemplate(true));
    ASSERT_NE(plant.solute, nullptr);
    for (auto& stage : plant.stages)
        for (PlantField& f : stage->fields)
            if (f.automatic) f.type(1.25);
    PlantStage& s4 = *plant.stages[3];
    s4.find("heatLoad", 0)->text = "1.50";
    s4.find("heatLoad", 1)->text = "-0";
    s4.find("heatLoad", 2)->text = "1e+20";
    s4.find("heatTransferCoeff", 0)->text = "9999999999999999999";  // beyond 64 bits
    plant.stages[0]->find("fullName", 0)->text = "Ив\"ан\\ов";
    plant.feedTemperature = 0.1 + 0.2;
    const PlantFile back = parsed(plantText(plant));
    EXPECT_EQ(back.feedTemperature, plant.feedTemperature);
    EXPECT_EQ(back.solute, plant.solute);
    for (std::size_t n = 0; n < plant.stages.size(); ++n) {
        SCOPED_TRACE(n + 1);
        ASSERT_TRUE(back.stages[n].has_value());
        EXPECT_EQ(back.stages[n]->texts(), plant.stages[n]->texts());
    }
}

}  // namespace
