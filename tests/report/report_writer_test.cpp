/*
 * Compares the whole report, byte for byte in code page 866, with a table of its 200 lines.
 * distinctRecords() fills the records with recognisable values, kLines says which of them belongs
 * on which line, and expectedLines() turns a column of the table into bytes that expectReport()
 * matches in sequence. A value taken from the wrong field therefore shows up at its line. Later
 * tests use LimitedPrinter as the sink, which runs out of room or refuses, to check when lines are
 * handed over and that writing stops at the first refusal. Table and records have to change
 * together.
 */
#include "report/report_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Code page 866 of the Russian letters and ASCII, kept apart from the
// program's own converter.
std::string toCp866(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        // ASCII has the same codes in both encodings and is copied as it is, line feeds included.
        if (b0 < 0x80) {
            out += static_cast<char>(b0);
            ++i;
            continue;
        }
        const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
        // Joins the five low bits of the first byte with the six of the second. Р is D0 A0 in
        // UTF-8, so 0x10 << 6 | 0x20 gives 0x420. Only two-byte sequences are handled, and the
        // second byte has to be present.
        const unsigned c = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
        i += 2;
        // Code page 866 splits the small letters: А to п run from 0x80 to 0xAF, while р to я start
        // again at 0xE0. So п (U+043F) becomes 0xAF, and its neighbour р (U+0440) becomes 0xE0.
        if (c >= 0x410 && c <= 0x43F) {
            out += static_cast<char>(0x80 + (c - 0x410));
        } else if (c >= 0x440 && c <= 0x44F) {
            out += static_cast<char>(0xE0 + (c - 0x440));
        } else {
            // Characters outside the two ranges, such as ё (U+0451), fail the test here instead of
            // silently dropping out of the expected text.
            ADD_FAILURE() << "no code page 866 byte for U+" << std::hex << c;
        }
    }
    return out;
}

// One line of the report: its label and, for each of the two sets of records, the digits that
// follow it. Headings have empty values. Where a line shows two values, they stand together
// without a separator, so "46.52" is 46.5 followed by 2.
struct ExpectedLine {
    const char* text;      // UTF-8
    const char* distinct;  // values written for distinctRecords()
    const char* zeros;     // values written for all-zero records
};

const ExpectedLine kLines[] = {
    {"\nРасчет 1 / Данные.", "", ""},
    {"Производительность установки по исходному раствору : ", "1001", "0"},
    {"Начальная концентрация раствора, % вес. : ", "1002", "0"},
    {"Конечная концентрация раствора,% вес. : ", "1003", "0"},
    {"\nРасчет 1 / Результаты. ", "", ""},
    {"Количество выпаренной воды в установке : ", "1004", "0"},
    {"Конечная концентрация раствора в первом корпусе : ", "1005", "0"},
    {"Конечная концентрация раствора во втором корпусе  : ", "1006", "0"},
    {"Конечная концентрация раствора в третьем корпусе  : ", "1007", "0"},
    {"\nРасчет 2 / Данные.", "", ""},  // 10
    {"Температура греющего пара, град. С  : ", "2001", "0"},
    {"Температура вторичного пара, град. С  : ", "2002", "0"},
    {"Температурная депрессия : ", "", ""},
    {"Корпус 1    ", "2006", "0"},
    {"Корпус 2    ", "2007", "0"},
    {"Корпус 3    ", "2008", "0"},
    {"\nРасчет 2 / Результаты.", "", ""},
    {"Температура греющего пара, град. С : ", "", ""},
    {"Корпус 1    ", "2501", "0"},
    {"Корпус 2    ", "2502", "0"},  // 20
    {"Корпус 3    ", "2503", "0"},
    {"Температура кипения раствора :", "", ""},
    {"Корпус 1    ", "2507", "0"},
    {"Корпус 2    ", "2508", "0"},
    {"Корпус 3    ", "2509", "0"},
    {"Температура вторичного пара :", "", ""},
    {"Корпус 1    ", "2504", "0"},
    {"Корпус 2    ", "2505", "0"},
    {"Корпус 3    ", "2506", "0"},
    {"Полезная разность температур : ", "", ""},  // 30
    {"Корпус 1    ", "2510", "0"},
    {"Корпус 2    ", "2511", "0"},
    {"Корпус 3    ", "2512", "0"},
    {"\nРасчет 3 / Данные.", "", ""},
    {"Теплоты парообразования воды : ", "", ""},
    {"Корпус 1    ", "3001", "0"},
    {"Корпус 2    ", "3002", "0"},
    {"Корпус 3    ", "3003", "0"},
    {"Плотность воды :", "", ""},
    {"Корпус 1    ", "3007", "0"},  // 40
    {"Корпус 2    ", "3008", "0"},
    {"Корпус 3    ", "3009", "0"},
    {"Плотность раствора : ", "", ""},
    {"Корпус 1    ", "3010", "0"},
    {"Корпус 2    ", "1234.5678", "0"},
    {"Корпус 3    ", "3012", "0"},
    {"Давление вторичного пара : ", "", ""},
    {"Корпус 1    ", "3004", "0"},
    {"Корпус 2    ", "3005", "0"},
    {"Корпус 3    ", "3006", "0"},  // 50
    {" \nРасчета 3 / Результаты.", "", ""},
    {"Оптимальная высота заполнения трубокраствором, м : ", "", ""},
    {"Корпус 1    ", "3501", "0"},
    {"Корпус 2    ", "3502", "0"},
    {"Корпус 3    ", "3503", "0"},
    {"Давление раствора у середины греющих трубок, кг/см2 : ", "", ""},
    {"Корпус 1    ", "3504", "0"},
    {"Корпус 2    ", "3505", "0"},
    {"Корпус 3    ", "3506", "0"},
    {"Температурная депрессия по корпусам : ", "", ""},  // 60
    {"Корпус 1    ", "3507", "0"},
    {"Корпус 2    ", "3508", "0"},
    {"Корпус 3    ", "3509", "0"},
    {"Суммарная температурная депрессия ", "3510", "0"},
    {"\nРасчет 4 / Данные. ", "", ""},
    {"Температура кипения воды  : ", "", ""},
    {"Корпус 1    ", "4001", "0"},
    {"Корпус 2    ", "4002", "0"},
    {"Корпус 3    ", "4003", "0"},
    {"Значение коэффициентов теплопередачи : ", "", ""},  // 70
    {"Корпус 1    ", "4007", "0"},
    {"Корпус 2    ", "4008", "0"},
    {"Корпус 3    ", "4009", "0"},
    {"\nРасчет 4 / Результаты.", "", ""},
    {"Температура греющего пара : ", "", ""},
    {"Корпус 1    ", "4501", "0"},
    {"Корпус 2    ", "4502", "0"},
    {"Корпус 3    ", "4503", "0"},
    {"Температура кипения раствора в трубках : ", "", ""},
    {"Корпус 1    ", "4504", "0"},  // 80
    {"Корпус 2    ", "4505", "0"},
    {"Корпус 3    ", "4506", "0"},
    {"Температура вторичного пара : ", "", ""},
    {"Корпус 1    ", "4507", "0"},
    {"Корпус 2    ", "4508", "0"},
    {"Корпус 3    ", "4509", "0"},
    {"Температура кипения раствора на верхнем уровне : ", "", ""},
    {"Корпус 1    ", "4510", "0"},
    {"Корпус 2    ", "4511", "0"},
    {"Корпус 3    ", "4512", "0"},  // 90
    {" Гидростатическая депрессия : ", "", ""},
    {"Корпус 1    ", "4513", "0"},
    {"Корпус 2    ", "4514", "0"},
    {"Корпус 3    ", "4515", "0"},
    {"Полезная разность температур : ", "", ""},
    {"Корпус 1    ", "4516", "0"},
    {"Корпус 2    ", "4517", "0"},
    {"Корпус 3    ", "4518", "0"},
    {"Суммарная полезная разность температур : ", "4519", "0"},
    {"\nРасчет 5 / Данные.", "", ""},  // 100
    {"Энтальпия греющего пара, кДж/кг:", "", ""},
    {"Корпус 1    ", "5001", "0"},
    {"Корпус 2    ", "5002", "0"},
    {"Корпус 3    ", "5003", "0"},
    {"Энтальпия конденсата греющего пара", "", ""},
    {"Корпус 1    ", "5004", "0"},
    {"Корпус 2    ", "5005", "0"},
    {"Корпус 3    ", "5006", "0"},
    {"Энтальпия вторичного пара, кДж/кг: ", "", ""},
    {"Корпус 1    ", "5011", "0"},  // 110
    {"Корпус 2    ", "5012", "0"},
    {"Корпус 3    ", "5013", "0"},
    {"Теплоемкость раствора, кДж/кг:", "", ""},
    {"Корпус 1    ", "5014", "0"},
    {"Корпус 2    ", "5015", "0"},
    {"Корпус 3    ", "3.9", "0"},
    {"Теплоты растворения, кДж/кг: ", "", ""},
    {"Корпус 1    ", "5008", "0"},
    {"Корпус 2    ", "5009", "0"},
    {"Корпус 3    ", "5010", "0"},  // 120
    {"Теплоемкость исходного раствора:", "5017", "0"},
    {"\nРасчет 5 / Результаты.", "", ""},
    {"Расход греющего пара, кг в час: ", "5507", "0"},
    {"Количество выпаренной воды , кг в час:", "", ""},
    {"Корпус 1    ", "5501", "0"},
    {"Корпус 2    ", "5502", "0"},
    {"Корпус 3    ", "5503", "0"},
    {"Конечные концентрации раствора, % вес.:", "", ""},
    {"Корпус 1    ", "5508", "0"},
    {"Корпус 2    ", "5509", "0"},  // 130
    {"Корпус 3    ", "5510", "0"},
    {"Тепловые нагрузки аппаратов, кВт:", "", ""},
    {"Корпус 1    ", "5504", "0"},
    {"Корпус 2    ", "5505", "0"},
    {"Корпус 3    ", "5506", "0"},
    {"\nРасчет 6 / Данные.", "", ""},
    {"Коэффициенты теплопроводности стенки и накипи, соотв.:", "46.52", "00"},
    {"Толщина стенки трубки и накипи, соотв.:", "0.0020.0005", "00"},
    {"Теплопроводность раствора, Вт/м*град. :  ", "", ""},
    {"Корпус 1    ", "6010", "0"},  // 140
    {"Корпус 2    ", "6011", "0"},
    {"Корпус 3    ", "6012", "0"},
    {"Плотность раствора, кг/м2", "", ""},
    {"Корпус 1    ", "3010", "0"},
    {"Корпус 2    ", "1234.5678", "0"},
    {"Корпус 3    ", "3012", "0"},
    {"Поверхностное натяжение, Н/м :", "", ""},
    {"Корпус 1    ", "6013", "0"},
    {"Корпус 2    ", "6014", "0"},
    {"Корпус 3    ", "6015", "0"},  // 150
    {"Динамическая вязкость раствора, Н*с/м2 ", "", ""},
    {"Корпус 1    ", "6007", "0"},
    {"Корпус 2    ", "6008", "0"},
    {"Корпус 3    ", "6009", "0"},
    {"Теплоемкость раствора, Дж/кг*град. :", "", ""},
    {"Корпус 1    ", "5014", "0"},
    {"Корпус 2    ", "5015", "0"},
    {"Корпус 3    ", "3.9", "0"},
    {"Плотность вторичного пара, кг/м3 :", "", ""},
    {"Корпус 1    ", "6001", "0"},  // 160
    {"Корпус 2    ", "6002", "0"},
    {"Корпус 3    ", "6003", "0"},
    {"Удельные теплоты парообразования, Дж/кг :", "", ""},
    {"Корпус 1    ", "6004", "0"},
    {"Корпус 2    ", "6005", "0"},
    {"Корпус 3    ", "6006", "0"},
    {"\nРасчет 6 / Результаты.", "", ""},
    {"Удельные тепловые нагрузки, Вт/м2*град. :", "", ""},
    {"Корпус 1    ", "25000.5-1.5e-05", "00"},
    {"Корпус 2    ", "65036504", "00"},  // 170
    {"Корпус 3    ", "65056506", "00"},
    {"Коэффициенты теплоотдачи, Вт/м2*град. :", "", ""},
    {"Корпус 1    ", "65076508", "00"},
    {"Корпус 2    ", "65096510", "00"},
    {"Корпус 3    ", "65116512", "00"},
    {"Коэффициенты теплопередачи, Вт/м2*град. :", "", ""},
    {"Корпус 1    ", "6513", "0"},
    {"Корпус 2    ", "6514", "0"},
    {"Корпус 3    ", "6515", "0"},
    {"\nРасчет 7 / Данные.", "", ""},  // 180
    {"Тепловые нагрузки, кВт : ", "", ""},
    {"Корпус 1    ", "5504", "0"},
    {"Корпус 2    ", "5505", "0"},
    {"Корпус 3    ", "5506", "0"},
    {"Коэффициенты теплопередачи, Вт/м2*град. :", "", ""},
    {"Корпус 1    ", "6513", "0"},
    {"Корпус 2    ", "6514", "0"},
    {"Корпус 3    ", "6515", "0"},
    {"Наружный диаметр греющих трубок, м :", "7001", "0"},
    {"Расчет 7 / Результаты.", "", ""},  // 190
    {"Полезные разности температур : ", "", ""},
    {"Корпус 1    ", "7501", "0"},
    {"Корпус 2    ", "7502", "0"},
    {"Корпус 3    ", "7503", "0"},
    {"Суммарная полезная разность температур :", "7507", "0"},
    {"Поверхность теплообмена, м2 :", "", ""},
    {"Корпус 1    ", "7504", "0"},
    {"Корпус 2    ", "7505", "0"},
    {"Корпус 3    ", "7506", "0"},
    {"Количество греющих трубок :", "135.818659", "0"},  // 200
};

// Catches an entry lost or added while editing. The number 200 also enters the count of line feeds
// further down, so the two must agree.
static_assert(std::size(kLines) == 200);

// Numbers an array upwards from `first`, with the length deduced from the argument: three elements
// from 2006 become 2006, 2007 and 2008. Swapped elements are thus as visible as swapped arrays.
template <std::size_t N>
void fill(double (&values)[N], double first) {
    for (std::size_t i = 0; i < N; ++i) values[i] = first + static_cast<double>(i);
}

// Every value is 100 * record code + its index in the record, counted from 1,
// except a few that show the number format inside a line.
ChainRecords distinctRecords() {
    // The braces set every number to zero first, so a field left out below would show as 0 and not
    // as a random value.
    ChainRecords r{};
    r.stage1.feedRate = 1001;
    r.stage1.initialConc = 1002;
    r.stage1.finalConc = 1003;
    r.stage1.evaporatedWater = 1004;
    r.stage1.effectConc[0] = 1005;
    r.stage1.effectConc[1] = 1006;
    r.stage1.effectConc[2] = 1007;

    r.stage2Input.heatingSteamTemp = 2001;
    r.stage2Input.condenserVaporTemp = 2002;
    // Fields that the report does not show get values as well. 2003 to 2005 are on no expected
    // line, so a mix-up with the neighbouring normalDepression, which starts at 2006, is noticed.
    fill(r.stage2Input.hydraulicLoss, 2003);
    fill(r.stage2Input.normalDepression, 2006);
    fill(r.stage2Result.steamTemp, 2501);
    fill(r.stage2Result.secondaryVaporTemp, 2504);
    fill(r.stage2Result.boilingTemp, 2507);
    fill(r.stage2Result.usefulTempDiff, 2510);
    r.stage2Result.hydraulicLossSum = 2513;

    fill(r.stage3Input.vaporizationHeat, 3001);
    fill(r.stage3Input.secondaryVaporPressure, 3004);
    fill(r.stage3Input.waterDensity, 3007);
    fill(r.stage3Input.solutionDensity, 3010);
    r.stage3Input.solutionDensity[1] = 1234.5678;
    r.stage3Input.tubeLength = 3013;
    fill(r.stage3Result.optimalFillHeight, 3501);
    fill(r.stage3Result.midTubePressure, 3504);
    fill(r.stage3Result.tempDepression, 3507);
    r.stage3Result.tempDepressionSum = 3510;

    fill(r.stage4Input.waterBoilingTemp, 4001);
    fill(r.stage4Input.heatLoad, 4004);
    fill(r.stage4Input.heatTransferCoeff, 4007);
    fill(r.stage4Result.steamTemp, 4501);
    fill(r.stage4Result.tubeBoilingTemp, 4504);
    fill(r.stage4Result.secondaryVaporTemp, 4507);
    fill(r.stage4Result.surfaceBoilingTemp, 4510);
    fill(r.stage4Result.hydrostaticDepression, 4513);
    fill(r.stage4Result.usefulTempDiff, 4516);
    r.stage4Result.usefulTempDiffSum = 4519;

    fill(r.stage5Input.heatingSteamEnthalpy, 5001);
    fill(r.stage5Input.condensateEnthalpy, 5004);
    r.stage5Input.feedDissolutionHeat = 5007;
    fill(r.stage5Input.dissolutionHeat, 5008);
    fill(r.stage5Input.secondaryVaporEnthalpy, 5011);
    fill(r.stage5Input.solutionHeatCapacity, 5014);
    r.stage5Input.solutionHeatCapacity[2] = 3.9;
    r.stage5Input.feedHeatCapacity = 5017;
    r.stage5Input.heatLossFactor = 5018;
    fill(r.stage5Result.effectEvaporation, 5501);
    fill(r.stage5Result.heatLoad, 5504);
    r.stage5Result.heatingSteamFlow = 5507;
    fill(r.stage5Result.effectConc, 5508);

    fill(r.stage6Input.secondaryVaporDensity, 6001);
    fill(r.stage6Input.specificVaporizationHeat, 6004);
    fill(r.stage6Input.solutionViscosity, 6007);
    fill(r.stage6Input.solutionConductivity, 6010);
    fill(r.stage6Input.surfaceTension, 6013);
    // These four share two lines, the wall's value before the scale's: 46.5 and 2 give "46.52",
    // 0.002 and 0.0005 give "0.0020.0005". Since all four differ, a reversed pair would change the
    // text.
    r.stage6Input.scaleThickness = 0.0005;
    r.stage6Input.wallThickness = 0.002;
    r.stage6Input.scaleConductivity = 2;
    r.stage6Input.wallConductivity = 46.5;
    // Each row holds two values for one line, so the rows start two apart: 6501, 6503, 6505.
    fill(r.stage6Result.heatFlux[0], 6501);
    fill(r.stage6Result.heatFlux[1], 6503);
    fill(r.stage6Result.heatFlux[2], 6505);
    // Both numbers of the first row are replaced to show two notations side by side: 25000.5 and
    // -0.000015 make "25000.5-1.5e-05", where the first minus is the sign of the second value.
    r.stage6Result.heatFlux[0][0] = 25000.5;
    r.stage6Result.heatFlux[0][1] = -0.000015;
    fill(r.stage6Result.filmCoeff[0], 6507);
    fill(r.stage6Result.filmCoeff[1], 6509);
    fill(r.stage6Result.filmCoeff[2], 6511);
    fill(r.stage6Result.heatTransferCoeff, 6513);

    r.stage7Input.tubeOuterDiameter = 7001;
    fill(r.stage7Result.usefulTempDiff, 7501);
    fill(r.stage7Result.heatTransferSurface, 7504);
    r.stage7Result.usefulTempDiffSum = 7507;
    // Rounding at the sixth fraction digit turns 135.8186586... into 135.818659. The count is
    // expected with its fraction, not as a whole number.
    r.stage7Result.tubeCount = 135.8186586736605;
    return r;
}

// The expected bytes of each line, its final line feed included.
std::vector<std::string> expectedLines(const char* ExpectedLine::*values) {
    // The argument is a pointer to a member and selects the column, `distinct` or `zeros`, so both
    // expectations share the same labels and order.
    std::vector<std::string> lines;
    for (const ExpectedLine& line : kLines)
        lines.push_back(toCp866(line.text) + line.*values + '\n');
    return lines;
}

// Compares the output line by line, so that a failure names the line.
void expectReport(const std::string& output, const std::vector<std::string>& lines) {
    // Offset of the first byte not yet compared. It advances by the length of the expected line,
    // because headings contain line feeds and splitting the output at them would give more pieces
    // than the table has lines.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // ASSERT_EQ leaves this function at the first difference. So `pos` moves only over bytes
        // that matched and cannot pass the end of the output, where substr() would throw.
        ASSERT_EQ(output.substr(pos, lines[i].size()), lines[i]) << "line " << i + 1;
        pos += lines[i].size();
    }
    // The loop alone would accept a correct report with something after it; this check rules that
    // out.
    EXPECT_EQ(pos, output.size()) << "bytes after the last line";
}

std::string report(const ChainRecords& records) {
    // Collects the report in memory. The sink accepts each line, so writeReport() has no reason to
    // return false, and the bytes are copied within the call.
    std::string out;
    EXPECT_TRUE(writeReport(records, [&](std::string_view line) {
        out += line;
        return true;
    }));
    return out;
}

TEST(ReportWriter, WritesEveryLineInOrderWithItsOwnRecordsValues) {
    expectReport(report(distinctRecords()), expectedLines(&ExpectedLine::distinct));
}

TEST(ReportWriter, RunsTwoValuesTogetherAndRoundsTheTubeCount) {
    const std::string output = report(distinctRecords());
    // The line feeds at both ends pin the match to a complete line, so further digits or a
    // separator after the 46.5 would make the search fail.
    const std::string line137 =
        toCp866("\nКоэффициенты теплопроводности стенки и накипи, соотв.:46.52\n");
    const std::string line200 = toCp866("\nКоличество греющих трубок :135.818659\n");
    EXPECT_NE(output.find(line137), std::string::npos);
    // Without this check, a report that is too short would make the subtraction below wrap around
    // and substr() throw.
    ASSERT_GE(output.size(), line200.size());
    EXPECT_EQ(output.substr(output.size() - line200.size()), line200);
}

TEST(ReportWriter, BeginsWithAnEmptyLineAndUsesBareLineFeeds) {
    const std::string output = report(distinctRecords());
    const std::string head = toCp866("\nРасчет 1 / Данные.\n");
    EXPECT_EQ(output.substr(0, head.size()), head);
    // 200 line ends and 13 headings that begin with a line feed.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 213);
    EXPECT_EQ(output.find('\r'), std::string::npos);
    EXPECT_EQ(output.back(), '\n');
}

TEST(ReportWriter, WritesZeroForEveryValueOfFreshRecords) {
    const std::string output = report(ChainRecords{});
    // Lines with two values expect "00", one zero for each.
    expectReport(output, expectedLines(&ExpectedLine::zeros));
    EXPECT_NE(output.find(toCp866("\nКорпус 1    0\n")), std::string::npos);
}

// Takes up to `limit` bytes and refuses the line they run out in, and every
// line after it (counted); records the offset at which each line was handed
// over. Optionally refuses the first line whole.
struct LimitedPrinter {
    explicit LimitedPrinter(std::size_t bytesTaken, bool refusesFirst = false)
        : limit(bytesTaken), refuseFirst(refusesFirst) {}

    // The room for the whole report, not for a single line.
    std::size_t limit;
    bool refuseFirst;
    bool failed = false;
    std::string bytes;
    // Holds the total after each line taken, including the partial total of the line that was
    // refused.
    std::vector<std::size_t> lineOffsets;
    int linesAfterFailure = 0;

    bool operator()(std::string_view line) {
        if (failed) {
            ++linesAfterFailure;
            return false;
        }
        // `bytes` grows by no more than the room left, so the subtraction cannot wrap. With a
        // limit of 60 the first line takes 20 bytes, and of the second line's 58 only 40 still
        // fit, so that line is refused.
        const std::size_t taken = std::min(limit - bytes.size(), line.size());
        bytes.append(line.substr(0, taken));
        lineOffsets.push_back(bytes.size());
        // refuseFirst needs no counter: it makes the first call fail, and `failed` then turns
        // later calls away before they get here. The refused line's bytes are kept all the same.
        failed = taken < line.size() || refuseFirst;
        return !failed;
    }
};

bool writeTo(LimitedPrinter& printer) {
    // The lambda refers to the caller's printer, so its bytes and counters can be examined after
    // the report has been written.
    return writeReport(distinctRecords(), [&](std::string_view line) { return printer(line); });
}

std::size_t reportSize() { return report(distinctRecords()).size(); }

TEST(ReportWriter, HandsOverEveryLineAsSoonAsItIsComplete) {
    // The room is exactly the size of the report, so no line is refused.
    LimitedPrinter printer(reportSize());
    ASSERT_TRUE(writeTo(printer));
    std::vector<std::size_t> lineEnds;
    std::size_t end = 0;
    for (const std::string& line : expectedLines(&ExpectedLine::distinct)) {
        // Running totals of the expected lengths, 20 and 78 for the first two lines, with the line
        // feeds inside headings counted.
        end += line.size();
        lineEnds.push_back(end);
    }
    // Equal offsets mean one call for each line. Several lines handed over together, or a label
    // and its value handed over separately, would change the list.
    EXPECT_EQ(printer.lineOffsets, lineEnds);
}

TEST(ReportWriter, StopsAndFailsAtTheFirstLineThatCannotBeWritten) {
    const std::size_t total = reportSize();
    // The limits cover no byte at all, a cut within the second line, one about halfway, and a
    // report that lacks just its final line feed.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{60}, total / 2, total - 1}) {
        LimitedPrinter printer(limit);
        EXPECT_FALSE(writeTo(printer)) << "limit " << limit;
        // The printer is filled to the last byte, so the part of the line that still fitted was
        // handed over before the failure.
        EXPECT_EQ(printer.bytes.size(), limit);
        // The writer may not try another line after a refusal; a single extra call would be
        // counted here.
        EXPECT_EQ(printer.linesAfterFailure, 0) << "limit " << limit;
    }
    // The counterpart to total - 1: one byte more and the same report succeeds.
    LimitedPrinter exact(total);
    EXPECT_TRUE(writeTo(exact));
    EXPECT_EQ(exact.bytes.size(), total);
}

TEST(ReportWriter, FailsWhenTheFirstLineIsRefused) {
    LimitedPrinter printer(reportSize(), /*refusesFirst=*/true);
    EXPECT_FALSE(writeTo(printer));
    // The printer took the whole first line and still answered false. So the answer decides about
    // success, not the number of bytes that arrived.
    EXPECT_EQ(printer.bytes, expectedLines(&ExpectedLine::distinct).front());
    EXPECT_EQ(printer.lineOffsets.size(), 1u);
    EXPECT_EQ(printer.linesAfterFailure, 0);
}

}  // namespace
