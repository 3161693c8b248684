#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "batch/options.h"
#include "batch/plant_file.h"
#include "batch/plant_template.h"
#include "batch/run_batch.h"
#include "core/fp_env.h"
#include "support/batch_run.h"
#include "support/temp_dir.h"
#include "tui/driver/cp866.h"

namespace {

// The lines of a text with every run of blanks made one blank.
std::vector<std::string> squeezedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string s;
        for (char c : line)
            if (c != ' ' || (!s.empty() && s.back() != ' ')) s += c;
        lines.push_back(s);
    }
    return lines;
}

bool hasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : squeezedLines(text))
        if (l == line) return true;
    return false;
}

class BatchFilesTest : public ::testing::Test {
protected:
    void SetUp() override { clearFpFlags(); }
    void TearDown() override { clearFpFlags(); }
    TempDir dir{"evap-batch"};
};

struct GoodFile {
    const char* name;
    std::string toml;
    std::vector<std::string> resultLines;  // as shown, blanks squeezed
};

TEST_F(BatchFilesTest, FilesRunThroughAndShowTheirFigures) {
    const GoodFile cases[] = {
        {"the template",
         plantTemplate(),
         {"Расчет 1", "Количество выпаренной воды в установке, кг/ч 6666.67",
          "Конечная концентарция раствора, %вес 12.8571 18 30", "Расчет 7",
          "Количество греющих трубок в аппарате. 110.286"}},
        {"stage 1 worked example",
         "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\n"
         "feedRate = 1000\ninitialConc = '10'\nfinalConc = 40.0\n",
         {"Количество выпаренной воды в установке, кг/ч 750",
          "Конечная концентарция раствора, %вес 13.3333 20 40"}},
        {"stage 2 worked example",
         "[stage2]\nheatingSteamTemp = 150\ncondenserVaporTemp = 50\n"
         "hydraulicLoss = [1, 1, 1]\nnormalDepression = [2, '3', 5]\n",
         {"Расчет 2/Результаты", "Корпус 1 150 Корпус 1 119", "Корпус 2 118 Корпус 2 86",
          "Корпус 3 85 Корпус 3 51", "Корпус 1 121 Корпус 1 29", "Корпус 3 56 Корпус 3 29"}},
        {"stage 3 alone takes over zeros",
         "[stage3]\nvaporizationHeat = [2260, 2260, 2260]\nsecondaryVaporPressure = [1, 1, 1]\n"
         "waterDensity = [1000, 1000, 1000]\nsolutionDensity = [1200, 1200, 1200]\n"
         "tubeLength = 4\n",
         {"Корпус 1 2.16 Корпус 1 1.1296", "Корпус 1 0", "Суммарная температурная депрессия 0"}},
        {"stage 5 divides the water equally",
         "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\nfeedRate = 10000\n"
         "initialConc = 10\nfinalConc = 40\n"
         "[stage5]\nheatingSteamEnthalpy = [2000, 2000, 2000]\ncondensateEnthalpy = [0, 0, 0]\n"
         "feedDissolutionHeat = 0\ndissolutionHeat = [0, 0, 0]\n"
         "secondaryVaporEnthalpy = [2000, 2000, 2000]\nsolutionHeatCapacity = [0, 0, 0]\n"
         "feedHeatCapacity = 0\nheatLossFactor = 1\n",
         {"Корпус 1 2500 Корпус 1 13.3333", "Корпус 3 2500 Корпус 3 40", "Корпус 1 1388.89",
          "Расход греющего пара 2500"}},
    };
    for (const GoodFile& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove("PRN");
        const BatchRun r = runFile(c.toml);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        for (const std::string& line : c.resultLines) EXPECT_TRUE(hasLine(r.out, line)) << line;
        const std::string report = TempDir::read("PRN");
        // 200 lines, 13 of whose texts begin with a line feed of their own.
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 200 + 13);
    }
}

TEST_F(BatchFilesTest, TheTemplatePlantIsPhysicallySensible) {
    PlantFile plant;
    std::string error;
    ASSERT_TRUE(parsePlantText(plantTemplate(), "template", plant, error)) << error;
    for (const auto& stage : plant.stages) EXPECT_TRUE(stage.has_value());
    ChainRecords c{};
    const ChainStop stop = runChain(plant, c, nullptr);
    ASSERT_EQ(stop.stage, 0) << cp866::toUtf8(stop.message);
    double conc = c.stage1.initialConc;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(c.stage5Result.effectEvaporation[k], 0);
        EXPECT_GT(c.stage5Result.effectConc[k], conc) << "concentrations rise";
        conc = c.stage5Result.effectConc[k];
        EXPECT_GT(c.stage4Result.usefulTempDiff[k], 0);
        EXPECT_GT(c.stage7Result.usefulTempDiff[k], 0);
        EXPECT_GT(c.stage4Result.steamTemp[k], 95);
        EXPECT_LT(c.stage4Result.steamTemp[k], 185);
        EXPECT_GT(c.stage4Result.hydrostaticDepression[k], 0);
        // Stage 4's coefficients (kW/(m2*K)) are those stage 6 computes, within 2 %.
        EXPECT_NEAR(c.stage4Input.heatTransferCoeff[k] * 1000, c.stage6Result.heatTransferCoeff[k],
                    0.02 * c.stage6Result.heatTransferCoeff[k]);
        EXPECT_NEAR(c.stage4Input.heatLoad[k], c.stage5Result.heatLoad[k],
                    0.01 * c.stage5Result.heatLoad[k]);
    }
    EXPECT_NEAR(c.stage5Result.effectConc[2], c.stage1.finalConc, 1e-9);
    EXPECT_GT(c.stage5Result.heatingSteamFlow, 0);
    EXPECT_GT(c.stage7Result.tubeCount, 50);
}

struct BadFile {
    const char* name;
    std::string toml;
    int status;
    std::string message;  // what standard error says, UTF-8
};

TEST_F(BatchFilesTest, EachKindOfBadInputHasItsStatusAndMessageAndWritesNothing) {
    const std::string stage2 =
        "[stage2]\nheatingSteamTemp = 150\ncondenserVaporTemp = 50\n"
        "hydraulicLoss = [1, 1, 1]\n";
    const std::string notGiven = "Не задано или не верно введено значение";
    const BadFile cases[] = {
        {"syntax error", "[stage2]\nheatingSteamTemp = 150 C\ncondenserVaporTemp = 50\n", 2,
         "plant.toml:2:24: "},
        {"number too large for a double", "[stage2]\nheatingSteamTemp = 1e400\n", 2,
         "plant.toml:2:25: "},
        {"number too small for a double", "[stage2]\nheatingSteamTemp = 1e-400\n", 2,
         "plant.toml:2:26: "},
        {"unknown table", "[stage1]\n[stage8]\nx = 1\n", 2,
         "plant.toml:2: [stage8]: неизвестная таблица"},
        {"stage that is not a table", "stage2 = 5\n", 2,
         "plant.toml:1: [stage2]: должна быть таблицей"},
        {"unknown key", stage2 + "normalDepresion = [2, 3, 5]\n", 2,
         "plant.toml:5: [stage2] normalDepresion: неизвестный ключ"},
        {"the first fault in the file is named", "[stage2]\nzebra = 1\nalpha = 2\n", 2,
         "plant.toml:2: [stage2] zebra: неизвестный ключ"},
        {"result field is no input", "[stage1]\nevaporatedWater = 1\n", 2,
         "plant.toml:2: [stage1] evaporatedWater: неизвестный ключ"},
        {"wrong type", stage2 + "normalDepression = [2, true, 5]\n", 2,
         "plant.toml:5: [stage2] normalDepression: нужна строка или число"},
        {"name as a number", "[stage1]\nfullName = 5\n", 2,
         "plant.toml:2: [stage1] fullName: нужна строка"},
        {"two values for three effects", stage2 + "normalDepression = [2, 3]\n", 2,
         "plant.toml:5: [stage2] normalDepression: массив должен содержать ровно три значения"},
        {"one value for three effects", stage2 + "normalDepression = 2\n", 2,
         "plant.toml:5: [stage2] normalDepression: нужен массив из трех значений"},
        {"name longer than its field", "[stage1]\nfullName = '" + std::string(100, 'x') + "'\n", 2,
         "plant.toml:2: [stage1] fullName: текст длиннее поля: не более 99 знаков"},
        {"number text longer than its field", "[stage3]\ntubeLength = '12345678901234567890'\n", 2,
         "plant.toml:2: [stage3] tubeLength: текст длиннее поля: не более 19 знаков"},
        {"character without a code page 866 byte", "[stage1]\ngroup = 'ХТ€31'\n", 2,
         "plant.toml:2: [stage1] group: символ, которого нет в кодовой странице 866"},
        {"text after the number", stage2 + "normalDepression = [2, '3a', 5]\n", 1,
         "Расчет 2: " + notGiven},
        {"decimal comma", stage2 + "normalDepression = [2, '1,5', 5]\n", 1,
         "Расчет 2: " + notGiven},
        {"empty text", stage2 + "normalDepression = [2, '', 5]\n", 1, "Расчет 2: " + notGiven},
        {"missing field", stage2, 1, "Расчет 2: " + notGiven},
        {"number above the limit", stage2 + "normalDepression = [2, 1001, 5]\n", 1,
         "Расчет 2: Значение '1001' выходит за рамки допустимого"},
        {"the last wrong field is named", stage2 + "normalDepression = [-1, 3, 1e4]\n", 1,
         "Расчет 2: Значение '10000' выходит за рамки допустимого"},
        {"stage 1's own check comes first",
         "[stage1]\nfullName = 'Иванов'\nfeedRate = 'x'\ninitialConc = 40\nfinalConc = 40\n", 1,
         "Расчет 1: Конечная концентрация должна быть больше чем начальная"},
        {"blank name", "[stage1]\nfullName = '   '\ngroup = 'ХТ-31'\nfinalConc = 40\n", 1,
         "Расчет 1: Не заданны : \n         Фамилия и инициалы"},
        {"failed calculation",
         "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\nfeedRate = 0\ninitialConc = 10\n"
         "finalConc = 40\n",
         1, "Расчет 1: Произошла ошибка в вычисляниях.\nПравильно задайте параметры."},
        {"stage 6 without its heating steam",
         "[stage6]\nsecondaryVaporDensity = [1, 1, 1]\nspecificVaporizationHeat = [1, 1, 1]\n"
         "solutionViscosity = [1, 1, 1]\nsolutionConductivity = [1, 1, 1]\n"
         "surfaceTension = [1, 1, 1]\nscaleThickness = 1\nwallThickness = 1\n"
         "scaleConductivity = 1\nwallConductivity = 1\n",
         1, "Расчет 6: Значения темературы греющего пара выходит за интервал '95 - 185'"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = runFile(c.toml);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        if (c.status == 2) {
            EXPECT_EQ(r.out, "") << "nothing computed";
        }
        EXPECT_EQ(dir.entries(), "plant.toml ") << "no report";
    }
}

TEST_F(BatchFilesTest, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
    const BatchRun r = runArgs({"--batch", "missing.toml"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "missing.toml: No such file or directory\n");
    EXPECT_EQ(dir.entries(), "");
}

TEST_F(BatchFilesTest, AReportThatCannotBeWrittenGivesStatus3AndLeavesNoTemporaryFile) {
    ::mkdir("PRN", 0777);
    const BatchRun r = runFile(plantTemplate());
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "Отчет не записан в PRN: Is a directory\n");
    EXPECT_EQ(dir.entries(), "PRN plant.toml ");
}

TEST_F(BatchFilesTest, TheReportReplacesAnEarlierOneAndCanBeUtf8OrGoToStandardOutput) {
    TempDir::write("PRN", std::string(100000, 'x'));
    ASSERT_EQ(runFile(plantTemplate()).status, 0);
    const std::string cp866Report = TempDir::read("PRN");
    ASSERT_EQ(cp866Report.substr(0, 20), std::string("\nРасчет 1 / Данные.\n"_cp));
    EXPECT_EQ(dir.entries(), "PRN plant.toml ");

    ASSERT_EQ(runFile(plantTemplate(), {"--report", "plant.txt", "--utf8"}).status, 0);
    EXPECT_EQ(TempDir::read("plant.txt"), cp866::toUtf8(cp866Report));

    const BatchRun toOut = runFile(plantTemplate(), {"--report", "-"});
    EXPECT_EQ(toOut.status, 0);
    EXPECT_EQ(toOut.out, cp866Report) << "the report alone, without the results";
}

}  // namespace
