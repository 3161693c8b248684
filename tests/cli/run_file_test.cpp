#include "cli/run_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/parse_options.h"
#include "core/cp866.h"
#include "core/fp_env.h"
#include "design/design_run.h"
#include "design/run_chain.h"
#include "plant/plant_template.h"
#include "plant/read_plant.h"
#include "report/report_writer.h"
#include "support/cli_run.h"
#include "support/plant_edit.h"
#include "support/temp_dir.h"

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

PlantFile parsedTemplate() {
    PlantFile plant;
    std::string error;
    EXPECT_TRUE(parsePlantText(plantTemplate(), "plant.toml", plant, error)) << error;
    return plant;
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
          "Количество греющих трубок в аппарате. 110.286", "Итог:", "выпарено воды, кг/ч 6666.67",
          "расход греющего пара, кг/ч 2012.64", "выпарено воды на 1 кг греющего пара, кг 3.3124",
          "поверхность по расчету 7 (в отчете), м2 47.0966",
          "нужные корпусам поверхности F, м2 47.2528 46.9462 46.5024", "их разброс, % 1.6",
          "греющих трубок в аппарате 110.286", "греющих трубок, округлено вверх 111"}},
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
        EXPECT_EQ(r.err, c.toml == plantTemplate()
                             ? "evaporator: " + economyWarning("3.3124") + "\n"
                             : "");
        for (const std::string& line : c.resultLines) EXPECT_TRUE(hasLine(r.out, line)) << line;
        EXPECT_EQ(r.out.find("Итог:") != std::string::npos, c.toml == plantTemplate())
            << "a summary only for a design through stages 4 to 7";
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
    const ChainRun run = runChain(plant, c);
    ASSERT_TRUE(run.ok()) << cp866::toUtf8(run.message);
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

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

// Each kind of bad input, a test of its own named after it.
std::vector<BadFile> badFiles() {
    const std::string stage2 =
        "[stage2]\nheatingSteamTemp = 150\ncondenserVaporTemp = 50\n"
        "hydraulicLoss = [1, 1, 1]\n";
    const std::string notGiven = "Не задано или не верно введено значение";
    const std::string concs = "initialConc = 10\nfinalConc = 40\n";
    return {
        {"syntax error", "[stage2]\nheatingSteamTemp = 150 C\ncondenserVaporTemp = 50\n", 2,
         "plant.toml:2:24: "},
        {"number too large for a double", "[stage2]\nheatingSteamTemp = 1e400\n", 2,
         "plant.toml:2:25: "},
        {"number too small for a double", "[stage2]\nheatingSteamTemp = 1e-400\n", 2,
         "plant.toml:2:26: "},
        {"a header that tripped the parser's own assertion", "[/", 2, "plant.toml:1:2: "},
        {"non-ASCII outside a string", "[stage1]\nфамилия = 1\n", 2,
         "plant.toml:2:1: non-ASCII character outside a string or comment"},
        {"a key of 17 dotted parts", "[a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a]\n", 2,
         "plant.toml:1:33: key with more than 16 dotted parts"},
        {"an empty file", "", 2, "plant.toml:1: no [stageN] table"},
        {"comments alone", "# план\n", 2, "plant.toml:1: no [stageN] table"},
        {"control characters are echoed escaped", "[stage1]\n\"a\\u001bb\\nc\" = 1\n", 2,
         "plant.toml:2: [stage1] a\\x1bb\\nc: неизвестный ключ"},
        {"a long name is echoed cut", "[" + std::string(100000, 't') + "]\n", 2,
         "plant.toml:1: [" + std::string(80, 't') + "…]: неизвестная таблица"},
        {"unknown table", "[stage1]\n[stage8]\nx = 1\n", 2,
         "plant.toml:2: [stage8]: неизвестная таблица\n"},
        {"mistyped table", "[Stage1]\n", 2,
         "plant.toml:1: [Stage1]: неизвестная таблица; может быть, stage1?\n"},
        {"stage that is not a table", "stage2 = 5\n", 2,
         "plant.toml:1: [stage2]: должна быть таблицей"},
        {"unknown key", stage2 + "normalDepresion = [2, 3, 5]\n", 2,
         "plant.toml:5: [stage2] normalDepresion: неизвестный ключ; может быть, "
         "normalDepression?\n"},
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
         "evaporator: Расчет 2: plant.toml:5: normalDepression = \"3a\" (корпус 2): " + notGiven},
        {"decimal comma",
         "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\nfeedRate = '1,5'\n" + concs, 1,
         "evaporator: Расчет 1: plant.toml:4: feedRate = \"1,5\": " + notGiven},
        {"empty text", stage2 + "normalDepression = [2, '', 5]\n", 1,
         "evaporator: Расчет 2: plant.toml:5: normalDepression = \"\" (корпус 2): " + notGiven},
        {"missing field", "\n" + stage2, 1,
         "evaporator: Расчет 2: plant.toml:2: [stage2] нет ключа normalDepression: " + notGiven},
        {"number above the limit", stage2 + "normalDepression = [2, 1001, 5]\n", 1,
         "evaporator: Расчет 2: plant.toml:5: normalDepression = \"1001\" (корпус 2): Значение "
         "'1001' "
         "выходит за рамки допустимого"},
        {"the last wrong field is named", stage2 + "normalDepression = [\n  -1,\n  3,\n  1e4,\n]\n",
         1,
         "evaporator: Расчет 2: plant.toml:8: normalDepression = \"10000\" (корпус 3): Значение "
         "'10000' "
         "выходит за рамки допустимого"},
        {"a typed text with quotes",
         "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\nfeedRate = 'a\"b\\c'\n" + concs, 1,
         "evaporator: Расчет 1: plant.toml:4: feedRate = \"a\\\"b\\\\c\": " + notGiven},
        {"stage 1's own check comes first",
         "[stage1]\nfullName = 'Иванов'\nfeedRate = 'x'\ninitialConc = 40\nfinalConc = 40\n", 1,
         "evaporator: Расчет 1: Конечная концентрация должна быть больше чем начальная"},
        {"blank name", "[stage1]\nfullName = '   '\ngroup = 'ХТ-31'\nfinalConc = 40\n", 1,
         "evaporator: Расчет 1: Не заданны : \n         Фамилия и инициалы"},
        {"failed calculation",
         "[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\nfeedRate = 0\ninitialConc = 10\n"
         "finalConc = 40\n",
         1, "evaporator: Расчет 1: Произошла ошибка в вычисляниях.\nПравильно задайте параметры."},
        {"\"auto\" on a field that is no water or steam property",
         "[stage3]\ntubeLength = 'auto'\n", 2,
         "plant.toml:2: [stage3] tubeLength: \"auto\" допустимо только для свойств воды и пара "
         "(см. evaporator --template=auto) и для heatLoad и heatTransferCoeff расчета 4 вместе с "
         "--iterate"},
        {"\"auto\" for a temperature that takes a pressure",
         "[stage2]\nheatingSteamTemp = 'auto'\n", 2,
         "plant.toml:2: [stage2] heatingSteamTemp: \"auto\" не задает температуры: нужно { "
         "pressure = P }, P в кгс/см2 (абс.)"},
        {"an element \"auto\" of a field that is no property stays a text",
         "[stage2]\nheatingSteamTemp = 150\ncondenserVaporTemp = 50\n"
         "hydraulicLoss = ['auto', 1, 1]\nnormalDepression = [2, 3, 5]\n",
         1, "evaporator: Расчет 2: plant.toml:4: hydraulicLoss = \"auto\" (корпус 1): " + notGiven},
        {"a pressure for a field that takes none", "[stage3]\ntubeLength = { pressure = 6 }\n", 2,
         "plant.toml:2: [stage3] tubeLength: { pressure = ... } допустимо только для "
         "heatingSteamTemp и condenserVaporTemp расчета 2"},
        {"a pressure that is not positive", "[stage2]\ncondenserVaporTemp = { pressure = -0.2 }\n",
         2,
         "plant.toml:2: [stage2] condenserVaporTemp: давление pressure должно быть положительным "
         "числом, кгс/см2"},
        {"a pressure beyond the steam tables",
         "[stage2]\nheatingSteamTemp = 150\ncondenserVaporTemp = { pressure = 200 }\n", 1,
         "evaporator: Расчет 2: condenserVaporTemp: давление pressure = 200 кгс/см2 вне таблиц "
         "воды и пара: "
         "0.00623717 .. 168.551 кгс/см2\n"},
        {"a negative secondary vapour temperature",
         "[stage2]\nheatingSteamTemp = 50\ncondenserVaporTemp = 40\nhydraulicLoss = [1, 1, 1]\n"
         "normalDepression = [100, 0, 0]\n[stage3]\nvaporizationHeat = ['auto', 2200, 'auto']\n",
         1,
         "evaporator: Расчет 3: vaporizationHeat (корпус 1): температура secondaryVaporTemp "
         "расчета 2 = -19 "
         "°C вне таблиц воды и пара: 0.01 .. 350 °C\n"},
        {"a state point of a stage not run", "[stage4]\nwaterBoilingTemp = 'auto'\n", 1,
         "evaporator: Расчет 4: waterBoilingTemp (корпус 1): давление midTubePressure расчета 3 = "
         "0 кгс/см2 "
         "вне таблиц воды и пара: 0.00623717 .. 168.551 кгс/см2\n"},
        {"a solution that is not a table", "solution = 'NaOH'\n[stage1]\n", 2,
         "plant.toml:1: [solution]: должна быть таблицей"},
        {"a solution without its solute", "[solution]\n[stage1]\n", 2,
         "plant.toml:1: [solution]: нет ключа solute"},
        {"an unknown key of the solution", "[solution]\nsolute = 'NaOH'\nconc = 5\n[stage1]\n", 2,
         "plant.toml:3: [solution] conc: неизвестный ключ"},
        {"a solute that is not a text", "[solution]\nsolute = 1\n[stage1]\n", 2,
         "plant.toml:2: [solution] solute: нужна строка"},
        {"an unknown solute", "[solution]\nsolute = 'naoh'\n[stage1]\n", 2,
         "plant.toml:2: [solution] solute: нет такого вещества; есть NaOH, NaCl, sucrose"},
        {"a solution alone", "[solution]\nsolute = 'NaOH'\n", 2, "plant.toml:1: no [stageN] table"},
        {"a solution property auto without a solute", "[stage3]\nsolutionDensity = 'auto'\n", 2,
         "plant.toml:2: [stage3] solutionDensity: \"auto\" для свойств раствора нужна таблица "
         "[solution] с solute (см. evaporator --template=auto)"},
        {"an element auto of a property the solute lacks",
         "[solution]\nsolute = 'NaOH'\n[stage6]\nsurfaceTension = [0.07, 'auto', 0.07]\n", 2,
         "plant.toml:4: [stage6] surfaceTension: \"auto\" невозможно: у раствора NaOH нет "
         "свойства surfaceTension: no correlation or table of the surface tension of NaOH "
         "solutions was found in a source that could be checked"},
        {"a concentration beyond the correlation",
         "[solution]\nsolute = 'NaOH'\n[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\n"
         "feedRate = 1000\ninitialConc = 10\nfinalConc = 99.5\n" +
             stage2 + "normalDepression = 'auto'\n",
         1,
         "evaporator: Расчет 2: normalDepression (корпус 3): при концентрации effectConc расчета 1 "
         "= 99.5 % "
         "корреляция NaOH не дает значения: она определена при 0 .. 99 %\n"},
        {"a temperature beyond the correlation",
         "[solution]\nsolute = 'NaOH'\n[stage1]\nfullName = 'Иванов'\ngroup = 'ХТ-31'\n"
         "feedRate = 1000\ninitialConc = 10\nfinalConc = 30\n"
         "[stage2]\nheatingSteamTemp = 500\ncondenserVaporTemp = 380\nhydraulicLoss = [1, 1, 1]\n"
         "normalDepression = [1, 1, 1]\n[stage3]\nsolutionDensity = 'auto'\n",
         1,
         "evaporator: Расчет 3: solutionDensity (корпус 1): при концентрации effectConc расчета 1 "
         "= 12.8571 % "
         "и температуре boilingTemp расчета 2 = 462 °C корреляция NaOH не дает значения: она "
         "определена при 0 .. 100 %, 0.01 .. 350 °C\n"},
        {"stage 6 without its heating steam",
         "[stage6]\nsecondaryVaporDensity = [1, 1, 1]\nspecificVaporizationHeat = [2e6, 2e6, 2e6]\n"
         "solutionViscosity = [1, 1, 1]\nsolutionConductivity = [1, 1, 1]\n"
         "surfaceTension = [1, 1, 1]\nscaleThickness = 1\nwallThickness = 1\n"
         "scaleConductivity = 1\nwallConductivity = 1\n",
         1,
         "evaporator: Расчет 6: Значения темературы греющего пара выходит за интервал '95 - 185'"},
    };
}

// The case's name as a test name: its words run together, each capitalised.
std::string testName(const testing::TestParamInfo<BadFile>& info) {
    std::string name;
    bool upper = true;
    for (const char c : std::string_view(info.param.name)) {
        const bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (word) name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = !word;
    }
    return name;
}

class BadInputTest : public BatchFilesTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadInputTest, HasItsStatusAndMessageAndWritesNothing) {
    const BadFile& c = GetParam();
    const BatchRun r = runFile(c.toml);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    if (c.status == 2) {
        EXPECT_EQ(r.out, "") << "nothing computed";
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line";
    }
    EXPECT_EQ(dir.entries(), "plant.toml ") << "no report";
}

INSTANTIATE_TEST_SUITE_P(EachKind, BadInputTest, testing::ValuesIn(badFiles()), testName);

TEST_F(BatchFilesTest, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
    const BatchRun r = runArgs({"--batch", "missing.toml"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "evaporator: missing.toml: No such file or directory\n");
    EXPECT_EQ(dir.entries(), "");
}

TEST_F(BatchFilesTest, AFileOfMoreThanOneMebibyteIsRefusedUnread) {
    std::string text(1 << 20, '#');
    TempDir::write("plant.toml", text);
    EXPECT_EQ(runArgs({"--batch", "plant.toml"}).err, "plant.toml:1: no [stageN] table\n");
    TempDir::write("plant.toml", text + "\n");
    const BatchRun r = runArgs({"--batch", "plant.toml"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "evaporator: plant.toml: file too large\n");
    EXPECT_EQ(runArgs({"--batch", "/dev/zero"}).err, "evaporator: /dev/zero: file too large\n");
}

TEST_F(BatchFilesTest, ResultsThatCannotBeShownGiveStatus3AndLeaveTheReportAlone) {
    TempDir::write("plant.toml", plantTemplate());
    TempDir::write("PRN", "earlier");
    const char* args[] = {"--batch", "plant.toml"};
    Options options;
    std::string error;
    ASSERT_TRUE(parseOptions(2, args, options, error));
    std::FILE* full = std::fopen("/dev/full", "w");
    Capture err;
    EXPECT_EQ(runBatch(options, full, err.stream()), 3);
    std::fclose(full);
    EXPECT_EQ(err.text(), "evaporator: standard output: No space left on device\n");
    EXPECT_EQ(TempDir::read("PRN"), "earlier");
}

TEST_F(BatchFilesTest, AReportThatCannotBeWrittenGivesStatus3AndLeavesNoTemporaryFile) {
    ::mkdir("PRN", 0777);
    const BatchRun r = runFile(plantTemplate());
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "evaporator: " + economyWarning("3.3124") +
                         "\nevaporator: Отчет не записан в PRN: Is a directory\n");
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

// Edits of the template: stage 4's coefficients, stage 6's heats of
// vaporization.
std::string coefficients(const std::string& values) {
    return withLine(plantTemplate(), "heatTransferCoeff", "heatTransferCoeff = " + values);
}

TEST_F(BatchFilesTest, IteratingPrintsThePassesThenTheLastPassesResultsAndItsReport) {
    const BatchRun r = runFile(plantTemplate(), {"--iterate", "--tolerance", "0.5"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "evaporator: " + economyWarning("3.30891") + "\n");
    for (const char* line : {
             "Проход Корпус Q K dt F Разброс F7 Пар Трубок",
             "1 1 1170 1.75 14.167 47.2528 1.6 47.0966 2012.64 110.286",
             "3 1385 1.17 25.0839 46.5024",
             "2 1 1167.89 1.7446 14.2977 46.8155 0.0876 46.8446 2014.76 109.696",
             "2 1149.54 1.64079 14.9635 46.8566",
             "3 1384.26 1.18672 24.9132 46.8229",
             "Количество греющих трубок в аппарате. 109.696",
             "нужные корпусам поверхности F, м2 46.8155 46.8566 46.8229",
             "поверхность по расчету 7 (в отчете), м2 46.8446",
             "греющих трубок, округлено вверх 110",
             "их разброс, % 0.0876",
         })
        EXPECT_TRUE(hasLine(r.out, line)) << line;
    EXPECT_LT(r.out.find("Проход"), r.out.find("Расчет 1"));
    EXPECT_LT(r.out.find("Расчет 7"), r.out.find("Итог:"));
    EXPECT_NE(TempDir::read("PRN").find("Количество греющих трубок :109.69"_cp), std::string::npos)
        << "the report is the last pass's";

    const BatchRun once = runFile(plantTemplate(), {"--iterate"});
    EXPECT_EQ(once.status, 0);
    EXPECT_TRUE(hasLine(once.out, "1 1 1170 1.75 14.167 47.2528 1.6 47.0966 2012.64 110.286"));
    EXPECT_FALSE(hasLine(once.out,
                         "2 1 1167.89 1.7446 14.2977 46.8155 0.0876 46.8446 2014.76 "
                         "109.696"))
        << "one pass at the default tolerance";
}

struct WarnedFile {
    const char* name;
    std::string toml;
    std::vector<const char*> args;
    std::vector<std::string> warnings;  // the lines of standard error, after "evaporator: "
};

TEST_F(BatchFilesTest, LikelySlipsAreWarnedOnStandardErrorWithoutChangingTheStatus) {
    const std::string kw = "Предупреждение: корпус ";
    const std::string inW = ": коэффициент теплопередачи расчета 4 равен ";
    const std::string wLikely = " Вт/(м2*К): вероятно, он набран в Вт/(м2*К), а не в кВт/(м2*К)";
    const std::string wSmall = " Вт/(м2*К), а расчет 6 дает ";
    const std::string wNotKw = " Вт/(м2*К): вероятно, он набран не в кВт/(м2*К)";
    const std::vector<std::string> coefficientsInW = {
        kw + "1" + inW + "1750 кВт/(м2*К), то есть 1.75e+06 Вт/(м2*К), а расчет 6 дает 1744.6" +
            wLikely,
        kw + "2" + inW + "1640 кВт/(м2*К), то есть 1.64e+06 Вт/(м2*К), а расчет 6 дает 1640.79" +
            wLikely,
        kw + "3" + inW + "1170 кВт/(м2*К), то есть 1.17e+06 Вт/(м2*К), а расчет 6 дает 1186.72" +
            wLikely};
    const std::string notConverged =
        "Предупреждение: первое приближение не сошлось: поверхности F 47.2528, "
        "46.9462, 46.5024 "
        "м2 (разброс 1.6 %), расчета 7 - ";
    const std::string repeat =
        " %; --iterate повторяет расчеты 4 - 7 с нагрузками расчета 5 и коэффициентами расчета 6";
    std::vector<std::string> inWOnce = coefficientsInW;
    inWOnce.insert(inWOnce.end(),
                   {notConverged + "0.0470966 м2, допуск 2" + repeat, economyWarning("3.3124"),
                    "Предупреждение: поверхность по расчету 7 0.0470966 м2 вне 0.1 - 10000 м2"});
    std::vector<std::string> inWIterated = coefficientsInW;
    inWIterated.push_back(economyWarning("3.30891"));
    const WarnedFile cases[] = {
        {"coefficients in W/(m2*K)", coefficients("[1750, 1640, 1170]"), {}, inWOnce},
        {"coefficients in W/(m2*K), iterated",
         coefficients("[1750, 1640, 1170]"),
         {"--iterate"},
         inWIterated},
        {"coefficients a thousand times too small",
         coefficients("[0.00175, 0.00164, 0.00117]"),
         {"--iterate"},
         {kw + "1" + inW + "0.00175 кВт/(м2*К), то есть 1.75" + wSmall + "1744.6" + wNotKw,
          kw + "2" + inW + "0.00164 кВт/(м2*К), то есть 1.64" + wSmall + "1640.79" + wNotKw,
          kw + "3" + inW + "0.00117 кВт/(м2*К), то есть 1.17" + wSmall + "1186.72" + wNotKw,
          economyWarning("3.30891")}},
        {"\"auto\" coefficients are not compared",
         withLine(plantTemplate(), "heatTransferCoeff", "heatTransferCoeff = 'auto'"),
         {"--iterate"},
         {economyWarning("3.30723")}},
        {"a heat of vaporization in kJ/kg",
         withLine(plantTemplate(), "specificVaporizationHeat",
                  "specificVaporizationHeat = [2149000, 2219000, 2357]"),
         {"--iterate"},
         {kw + "3: удельная теплота парообразования расчета 6 равна 2357, меньше 10000 Дж/кг: "
               "вероятно, она набрана в кДж/кг, а не в Дж/кг",
          economyWarning("3.18654")}},
        {"a first approximation outside a tolerance given",
         plantTemplate(),
         {"--tolerance", "0.5"},
         {notConverged + "47.0966 м2, допуск 0.5" + repeat, economyWarning("3.3124")}},
    };
    for (const WarnedFile& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove("PRN");
        const BatchRun r = runFile(c.toml, c.args);
        EXPECT_EQ(r.status, 0);
        std::string want;
        for (const std::string& w : c.warnings) want += "evaporator: " + w + '\n';
        EXPECT_EQ(r.err, want);
        EXPECT_NE(TempDir::read("PRN"), "");
    }
}

struct ImpossibleDesign {
    const char* name;
    std::string toml;
    int status;
    std::vector<std::string> lines;  // of standard error, among others
};

// Designs that cannot be built, each showing a warning of its own.
TEST_F(BatchFilesTest, ImpossibleDesignsAreWarnedWithTheEffectAndTheFigures) {
    const std::string w = "Предупреждение: ";
    const std::string outside = " м2 вне 0.1 - 10000 м2";
    const std::string depressions =
        " °C, меньше 1 °C: депрессии (температурные 96.974, гидростатические 22, гидравлические "
        "3 °C) - всего 121.974 °C из 98.4 °C между греющим паром и конденсатором";
    const auto edited = [](const char* key, const std::string& line) {
        return withLine(plantTemplate(), key, line);
    };
    const ImpossibleDesign cases[] = {
        {"a steam economy above the number of effects",
         plantTemplate(),
         0,
         {economyWarning("3.3124")}},
        {"the economy with the feed counted",
         plantTemplate() + "[feed]\ntemperature = 150\n",
         0,
         {w + "с подогревом исходного раствора выпарено воды на 1 кг пара 3.5497 кг, больше "
              "числа корпусов (3)",
          w + "корпус 1: исходный раствор подан при 150 °C, выше температуры кипения 142.7 °C: "
              "подогрев -78.0735 кВт меньше нуля"}},
        {"evaporation and steam below zero",
         edited("initialConc", "initialConc = 29"),
         0,
         {w + "корпус 1: расход греющего пара расчета 5 -848.857 кг/ч, не больше нуля",
          w + "корпус 1: выпарено воды по расчету 5 -718.709 кг/ч, не больше нуля",
          w + "корпус 2: тепловая нагрузка расчета 5 -429.628 кВт, не больше нуля",
          w + "корпус 2: нужная поверхность F = -17.5456" + outside,
          w + "поверхность по расчету 7 -8.84817" + outside}},
        {"useful differences the depressions eat, before stage 6 refuses",
         edited("normalDepression", "normalDepression = [30, 30, 40]"),
         1,
         {w + "корпус 1: полезная разность температур расчета 4 -6.1648" + depressions,
          w + "корпус 3: полезная разность температур расчета 4 -10.9153" + depressions,
          "Расчет 6: Значения темературы греющего пара выходит за интервал '95 - 185'"}},
        {"surfaces too large",
         edited("feedRate", "feedRate = 2500000"),
         0,
         {w + "корпус 1: нужная поверхность F = 11813.2" + outside,
          w + "поверхность по расчету 7 11774.2" + outside}},
        {"surfaces too small",
         edited("feedRate", "feedRate = 20"),
         0,
         {w + "корпус 3: нужная поверхность F = 0.0930048" + outside}},
    };
    for (const ImpossibleDesign& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = runFile(c.toml);
        EXPECT_EQ(r.status, c.status);
        const std::vector<std::string> err = squeezedLines(r.err);
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(err.begin(), err.end(), "evaporator: " + line), err.end())
                << line << "\n"
                << r.err;
    }
}

TEST_F(BatchFilesTest, AFeedTemperatureAddsItsHeatAndSteamToTheSummary) {
    const BatchRun r = runFile(plantTemplate() + "\n[feed]\ntemperature = 20\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "") << "the economy comes down below the number of effects";
    for (const char* line :
         {"выпарено воды на 1 кг греющего пара, кг 3.3124",
          "подогрев исходного раствора, кВт 1312.2", "греющий пар на подогрев, кг/ч 2261.34",
          "расход пара с подогревом, кг/ч 4273.98", "воды на 1 кг пара с подогревом, кг 1.55983"})
        EXPECT_TRUE(hasLine(r.out, line)) << line;
    const BatchRun without = runFile(plantTemplate());
    EXPECT_EQ(without.out.find("подогрев"), std::string::npos) << "no feed temperature, no lines";
    EXPECT_EQ(TempDir::read("PRN"), reportText(runOnce(parsedTemplate()).chain))
        << "the report as the stages give it";
}

// Failed calculations name their cause after the stage's message.
TEST_F(BatchFilesTest, AFailedCalculationNamesItsCause) {
    const std::string failed = ": Произошла ошибка в вычисляниях.\nПравильно задайте параметры.\n";
    const std::pair<std::string, std::string> cases[] = {
        {withLine(plantTemplate(), "heatLossFactor", "heatLossFactor = 0"),
         "Расчет 5" + failed + "Stage5Result.effectEvaporation[1] = nan\n"},
        {withLine(plantTemplate(), "tubeOuterDiameter", "tubeOuterDiameter = 0.004"),
         "Расчет 7" + failed + "Stage7Result.tubeCount = inf\n"},
        {withLine(plantTemplate(), "scaleThickness", "scaleThickness = 0.5"),
         "Расчет 6" + failed +
             "все значения Stage6Result конечны; исключений плавающей точки нет: поиск "
             "температуры пленки одного из корпусов не нашел решения (нет пробы или 15000 "
             "проб)\n"},
    };
    for (const auto& [toml, err] : cases) {
        SCOPED_TRACE(err);
        const BatchRun r = runFile(toml);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "evaporator: " + err);
    }
}

struct FailedRun {
    const char* name;
    std::string toml;
    std::vector<const char*> args;
    int status;
    std::string message;       // standard error, UTF-8
    std::string firstOutLine;  // of standard output, blanks squeezed; empty: nothing
};

TEST_F(BatchFilesTest, IterationsThatCannotFinishHaveTheirStatusAndWriteNoReport) {
    const std::string tableHead =
        "Проходы расчетов 4 - 7: Q и K - нагрузки и коэффициенты, "
        "набранные в расчете 4,";
    const std::string autoLoad = withLine(plantTemplate(), "heatLoad", "heatLoad = 'auto'");
    const FailedRun cases[] = {
        {"pass 2 refused",
         withLine(coefficients("[1.75, 1.64, 0.4]"), "heatingSteamTemp", "heatingSteamTemp = 140"),
         {"--iterate"},
         1,
         "evaporator: Проход 2: Расчет 6: Значения темературы греющего пара выходит за интервал "
         "'95 - 185'\n",
         tableHead},
        {"pass 1 refused, with the place of the text",
         withLine(plantTemplate(), "tubeLength", "tubeLength = '4 m'"),
         {"--iterate"},
         1,
         "evaporator: Расчет 3: plant.toml:41: tubeLength = \"4 m\": Не задано или не верно "
         "введено "
         "значение\n",
         "Расчет 1"},
        {"the pass limit",
         plantTemplate(),
         {"--iterate", "--tolerance", "0.5", "--max-passes", "1"},
         4,
         "evaporator: " + economyWarning("3.3124") +
             "\nevaporator: Расчет не сошелся: проходов: 1, разброс поверхностей 1.6 %, "
             "поверхность расчета 7 "
             "47.0966 м2 при средней 46.9005 м2, допуск 0.5 %\n",
         tableHead},
        {"a cycle",
         plantTemplate(),
         {"--iterate", "--tolerance", "0.0001"},
         4,
         "evaporator: " + economyWarning("3.30896") +
             "\nevaporator: Расчет не сошелся: проход 6 повторил бы проход 5, разброс поверхностей "
             "0.000416 %, "
             "поверхность расчета 7 46.8301 м2 при средней 46.8302 м2, допуск 0.0001 %\n",
         tableHead},
        {"a stage the passes need left out",
         withoutTable(plantTemplate(), "stage5"),
         {"--iterate"},
         2,
         "evaporator: plant.toml: --iterate: нет таблицы [stage5]\n",
         ""},
        {"\"auto\" without --iterate",
         autoLoad,
         {},
         2,
         "plant.toml:47: [stage4] heatLoad: \"auto\" допустимо только вместе с --iterate\n",
         ""},
        {"\"auto\" where no pass types it",
         withLine(autoLoad, "tubeLength", "tubeLength = 'auto'"),
         {"--iterate"},
         2,
         "plant.toml:41: [stage3] tubeLength: \"auto\" допустимо только для свойств воды и "
         "пара (см. evaporator --template=auto) и для heatLoad и heatTransferCoeff расчета 4 "
         "вместе с --iterate\n",
         ""},
    };
    for (const FailedRun& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun r = runFile(c.toml, c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(squeezedLines(r.out).empty() ? "" : squeezedLines(r.out)[0], c.firstOutLine);
        if (c.firstOutLine == tableHead) {
            EXPECT_EQ(r.out.find("Расчет 1"), std::string::npos) << "the table alone";
        } else if (!c.firstOutLine.empty()) {
            EXPECT_EQ(r.out.find("Расчет 2/Результаты"), r.out.rfind("Расчет 2/Результаты"))
                << "the results of the stages that ran, once";
        }
        EXPECT_EQ(dir.entries(), "plant.toml ") << "no report";
    }
}

TEST_F(BatchFilesTest, TheAutoTemplateShowsWhatItTypedAndIsWrittenAsTyped) {
    for (const bool iterate : {false, true}) {
        SCOPED_TRACE(iterate ? "iterated" : "once");
        std::vector<const char*> args{"--write-plant", "typed.toml", "--report", "auto.prn"};
        if (iterate) args.insert(args.end(), {"--iterate", "--tolerance", "0.5"});
        const BatchRun r = runFile(plantTemplate(true), args);
        EXPECT_EQ(r.status, 0);
        // Warnings only: the economy, the solution's values beyond the
        // temperatures their correlations were fitted over, once the first
        // approximation.
        for (const std::string& line : squeezedLines(r.err))
            EXPECT_TRUE(line.starts_with("evaporator: Предупреждение: ")) << line;
        EXPECT_TRUE(hasLine(r.out, "heatingSteamTemp 158.071 (pressure = 6 кгс/см2)"));
        EXPECT_TRUE(hasLine(r.out, "condenserVaporTemp 59.6372 (pressure = 0.2 кгс/см2)"));
        for (const std::string n : {"2", "3", "5", "6"}) {
            const std::size_t solution = r.out.find("Расчет " + n + ": свойства раствора (NaOH)");
            EXPECT_NE(solution, std::string::npos) << n;
            EXPECT_EQ(solution, r.out.rfind("Расчет " + n + ": свойства раствора")) << "once";
            EXPECT_LT(solution,
                      r.out.find(n == "5" ? "Результаты расчета 5" : "Расчет " + n + "/"));
        }
        for (const std::string n : {"2", "3", "4", "5", "6"}) {
            const std::size_t filled = r.out.find("Расчет " + n + ": свойства воды и пара");
            EXPECT_NE(filled, std::string::npos) << n;
            EXPECT_EQ(filled, r.out.rfind("Расчет " + n + ": свойства воды и пара")) << "once";
            EXPECT_LT(filled, r.out.find(n == "5" ? "Результаты расчета 5" : "Расчет " + n + "/"));
        }
        const std::string written = TempDir::read("typed.toml");
        EXPECT_EQ(written.find("auto"), std::string::npos) << written;
        EXPECT_EQ(written.find("pressure"), std::string::npos);
        EXPECT_TRUE(hasLine(written, "heatingSteamTemp = 158.071"));
        EXPECT_TRUE(hasLine(written, "solute = \"NaOH\""));
        const BatchRun again = runArgs({"--batch", "typed.toml", "--report", "again.prn"});
        EXPECT_EQ(again.status, 0);
        // Typed, nothing is extrapolated; the first approximation is as it was.
        EXPECT_EQ(again.err.find("вне области"), std::string::npos);
        EXPECT_NE(again.err.find("больше числа корпусов"), std::string::npos) << again.err;
        EXPECT_EQ(TempDir::read("again.prn"), TempDir::read("auto.prn"));
    }

    // What a refused run did not type stays as the file gave it.
    const BatchRun refused = runFile(
        "[stage2]\nheatingSteamTemp = { pressure = 6 }\ncondenserVaporTemp = { pressure = 1e3 }\n"
        "[stage3]\nvaporizationHeat = ['auto', 2200, 'auto']\n",
        {"--write-plant", "typed.toml"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(TempDir::read("typed.toml"),
              "# Исходные данные в том виде, в каком они набраны при расчете: evaporator --batch "
              "ФАЙЛ\n\n[stage2]\nheatingSteamTemp = { pressure = 6 }\n"
              "condenserVaporTemp = { pressure = 1000 }\n\n[stage3]\n"
              "vaporizationHeat = [\"auto\", 2200, \"auto\"]\n");
}

TEST_F(BatchFilesTest, TheWrittenPlantRunsAgainToTheSameReport) {
    ASSERT_EQ(runFile(plantTemplate(), {"--iterate", "--tolerance", "0.5", "--write-plant",
                                        "iterated.toml", "--report", "iterated.prn"})
                  .status,
              0);
    const std::string written = TempDir::read("iterated.toml");
    EXPECT_TRUE(hasLine(written, "heatLoad = [1167.89, 1149.54, 1384.26]")) << written;
    EXPECT_TRUE(hasLine(written, "heatTransferCoeff = [1.7446, 1.64079, 1.18672]"));
    EXPECT_TRUE(hasLine(written, "fullName = \"Иванов И.И.\""));
    const BatchRun again = runArgs({"--batch", "iterated.toml", "--report", "again.prn"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "evaporator: " + economyWarning("3.30891") + "\n")
        << "its first approximation has converged";
    EXPECT_EQ(TempDir::read("again.prn"), TempDir::read("iterated.prn"));
}

// The texts as written are the plant file's own round trip (tests/plant);
// here, that a refused run is written too, with the keys the file gave.
TEST_F(BatchFilesTest, ARefusedRunIsWrittenAsTyped) {
    const BatchRun refused = runFile(
        "[stage2]\nheatingSteamTemp = '150.0'\ncondenserVaporTemp = 1e3\n"
        "hydraulicLoss = ['1', '-0', 'a\"b']\n",
        {"--write-plant", "typed.toml"});
    EXPECT_EQ(refused.status, 1);
    const std::string written = TempDir::read("typed.toml");
    EXPECT_TRUE(hasLine(written, "heatingSteamTemp = \"150.0\"")) << written;
    EXPECT_EQ(written.find("normalDepression"), std::string::npos) << "a key left out stays out";
}

TEST_F(BatchFilesTest, APlantFileThatCannotBeWrittenIsStatus3AndTheReportIsWrittenAllTheSame) {
    const BatchRun unwritable = runFile(plantTemplate(), {"--write-plant", "no/plant.toml"});
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_EQ(unwritable.err, "evaporator: " + economyWarning("3.3124") +
                                  "\nevaporator: Исходные данные не записаны в no/plant.toml: No "
                                  "such file or directory\n");
    EXPECT_NE(TempDir::read("PRN"), "") << "the report is written all the same";
}

TEST_F(BatchFilesTest, APlantFileToStandardOutputIsAllThatIsPrinted) {
    const BatchRun toOut = runFile(plantTemplate(), {"--write-plant", "-"});
    EXPECT_EQ(toOut.status, 0);
    EXPECT_EQ(toOut.out.rfind("# Исходные данные", 0), 0u) << "the plant alone";
    EXPECT_EQ(toOut.out.find("Итог:"), std::string::npos);
}

}  // namespace
