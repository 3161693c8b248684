#include "report/report_writer.h"

#include <array>
#include <string>

#include "core/cp866.h"
#include "report/number_format.h"

namespace {

// One line of the report: its text and the values written after it, back to
// back.
struct ReportLine {
    const char* text;
    int valueCount;
    double values[2];

    ReportLine(const char* t) : text(t), valueCount(0), values{} {}
    ReportLine(const char* t, double a) : text(t), valueCount(1), values{a, 0.0} {}
    ReportLine(const char* t, double a, double b) : text(t), valueCount(2), values{a, b} {}
};

// The lines in print order. Some lines of a stage show another stage's own
// record (stage 6 prints the densities of stage 3 and the heat capacities of
// stage 5; stage 7 the heat loads of stage 5 and the coefficients of stage 6).
std::array<ReportLine, kReportLineCount> reportLines(const ChainRecords& r) {
    return {{
        {"\nРасчет 1 / Данные."_cp},
        {"Производительность установки по исходному раствору : "_cp, r.stage1.feedRate},
        {"Начальная концентрация раствора, % вес. : "_cp, r.stage1.initialConc},
        {"Конечная концентрация раствора,% вес. : "_cp, r.stage1.finalConc},

        {"\nРасчет 1 / Результаты. "_cp},
        {"Количество выпаренной воды в установке : "_cp, r.stage1.evaporatedWater},
        {"Конечная концентрация раствора в первом корпусе : "_cp, r.stage1.effectConc[0]},
        {"Конечная концентрация раствора во втором корпусе  : "_cp, r.stage1.effectConc[1]},
        {"Конечная концентрация раствора в третьем корпусе  : "_cp, r.stage1.effectConc[2]},

        {"\nРасчет 2 / Данные."_cp},
        {"Температура греющего пара, град. С  : "_cp, r.stage2Input.heatingSteamTemp},
        {"Температура вторичного пара, град. С  : "_cp, r.stage2Input.condenserVaporTemp},
        {"Температурная депрессия : "_cp},
        {"Корпус 1    "_cp, r.stage2Input.normalDepression[0]},
        {"Корпус 2    "_cp, r.stage2Input.normalDepression[1]},
        {"Корпус 3    "_cp, r.stage2Input.normalDepression[2]},

        {"\nРасчет 2 / Результаты."_cp},
        {"Температура греющего пара, град. С : "_cp},
        {"Корпус 1    "_cp, r.stage2Result.steamTemp[0]},
        {"Корпус 2    "_cp, r.stage2Result.steamTemp[1]},
        {"Корпус 3    "_cp, r.stage2Result.steamTemp[2]},
        {"Температура кипения раствора :"_cp},
        {"Корпус 1    "_cp, r.stage2Result.boilingTemp[0]},
        {"Корпус 2    "_cp, r.stage2Result.boilingTemp[1]},
        {"Корпус 3    "_cp, r.stage2Result.boilingTemp[2]},
        {"Температура вторичного пара :"_cp},
        {"Корпус 1    "_cp, r.stage2Result.secondaryVaporTemp[0]},
        {"Корпус 2    "_cp, r.stage2Result.secondaryVaporTemp[1]},
        {"Корпус 3    "_cp, r.stage2Result.secondaryVaporTemp[2]},
        {"Полезная разность температур : "_cp},
        {"Корпус 1    "_cp, r.stage2Result.usefulTempDiff[0]},
        {"Корпус 2    "_cp, r.stage2Result.usefulTempDiff[1]},
        {"Корпус 3    "_cp, r.stage2Result.usefulTempDiff[2]},

        {"\nРасчет 3 / Данные."_cp},
        {"Теплоты парообразования воды : "_cp},
        {"Корпус 1    "_cp, r.stage3Input.vaporizationHeat[0]},
        {"Корпус 2    "_cp, r.stage3Input.vaporizationHeat[1]},
        {"Корпус 3    "_cp, r.stage3Input.vaporizationHeat[2]},
        {"Плотность воды :"_cp},
        {"Корпус 1    "_cp, r.stage3Input.waterDensity[0]},
        {"Корпус 2    "_cp, r.stage3Input.waterDensity[1]},
        {"Корпус 3    "_cp, r.stage3Input.waterDensity[2]},
        {"Плотность раствора : "_cp},
        {"Корпус 1    "_cp, r.stage3Input.solutionDensity[0]},
        {"Корпус 2    "_cp, r.stage3Input.solutionDensity[1]},
        {"Корпус 3    "_cp, r.stage3Input.solutionDensity[2]},
        {"Давление вторичного пара : "_cp},
        {"Корпус 1    "_cp, r.stage3Input.secondaryVaporPressure[0]},
        {"Корпус 2    "_cp, r.stage3Input.secondaryVaporPressure[1]},
        {"Корпус 3    "_cp, r.stage3Input.secondaryVaporPressure[2]},

        {" \nРасчета 3 / Результаты."_cp},
        {"Оптимальная высота заполнения трубокраствором, м : "_cp},
        {"Корпус 1    "_cp, r.stage3Result.optimalFillHeight[0]},
        {"Корпус 2    "_cp, r.stage3Result.optimalFillHeight[1]},
        {"Корпус 3    "_cp, r.stage3Result.optimalFillHeight[2]},
        {"Давление раствора у середины греющих трубок, кг/см2 : "_cp},
        {"Корпус 1    "_cp, r.stage3Result.midTubePressure[0]},
        {"Корпус 2    "_cp, r.stage3Result.midTubePressure[1]},
        {"Корпус 3    "_cp, r.stage3Result.midTubePressure[2]},
        {"Температурная депрессия по корпусам : "_cp},
        {"Корпус 1    "_cp, r.stage3Result.tempDepression[0]},
        {"Корпус 2    "_cp, r.stage3Result.tempDepression[1]},
        {"Корпус 3    "_cp, r.stage3Result.tempDepression[2]},
        {"Суммарная температурная депрессия "_cp, r.stage3Result.tempDepressionSum},

        {"\nРасчет 4 / Данные. "_cp},
        {"Температура кипения воды  : "_cp},
        {"Корпус 1    "_cp, r.stage4Input.waterBoilingTemp[0]},
        {"Корпус 2    "_cp, r.stage4Input.waterBoilingTemp[1]},
        {"Корпус 3    "_cp, r.stage4Input.waterBoilingTemp[2]},
        {"Значение коэффициентов теплопередачи : "_cp},
        {"Корпус 1    "_cp, r.stage4Input.heatTransferCoeff[0]},
        {"Корпус 2    "_cp, r.stage4Input.heatTransferCoeff[1]},
        {"Корпус 3    "_cp, r.stage4Input.heatTransferCoeff[2]},

        {"\nРасчет 4 / Результаты."_cp},
        {"Температура греющего пара : "_cp},
        {"Корпус 1    "_cp, r.stage4Result.steamTemp[0]},
        {"Корпус 2    "_cp, r.stage4Result.steamTemp[1]},
        {"Корпус 3    "_cp, r.stage4Result.steamTemp[2]},
        {"Температура кипения раствора в трубках : "_cp},
        {"Корпус 1    "_cp, r.stage4Result.tubeBoilingTemp[0]},
        {"Корпус 2    "_cp, r.stage4Result.tubeBoilingTemp[1]},
        {"Корпус 3    "_cp, r.stage4Result.tubeBoilingTemp[2]},
        {"Температура вторичного пара : "_cp},
        {"Корпус 1    "_cp, r.stage4Result.secondaryVaporTemp[0]},
        {"Корпус 2    "_cp, r.stage4Result.secondaryVaporTemp[1]},
        {"Корпус 3    "_cp, r.stage4Result.secondaryVaporTemp[2]},
        {"Температура кипения раствора на верхнем уровне : "_cp},
        {"Корпус 1    "_cp, r.stage4Result.surfaceBoilingTemp[0]},
        {"Корпус 2    "_cp, r.stage4Result.surfaceBoilingTemp[1]},
        {"Корпус 3    "_cp, r.stage4Result.surfaceBoilingTemp[2]},
        {" Гидростатическая депрессия : "_cp},
        {"Корпус 1    "_cp, r.stage4Result.hydrostaticDepression[0]},
        {"Корпус 2    "_cp, r.stage4Result.hydrostaticDepression[1]},
        {"Корпус 3    "_cp, r.stage4Result.hydrostaticDepression[2]},
        {"Полезная разность температур : "_cp},
        {"Корпус 1    "_cp, r.stage4Result.usefulTempDiff[0]},
        {"Корпус 2    "_cp, r.stage4Result.usefulTempDiff[1]},
        {"Корпус 3    "_cp, r.stage4Result.usefulTempDiff[2]},
        {"Суммарная полезная разность температур : "_cp, r.stage4Result.usefulTempDiffSum},

        {"\nРасчет 5 / Данные."_cp},
        {"Энтальпия греющего пара, кДж/кг:"_cp},
        {"Корпус 1    "_cp, r.stage5Input.heatingSteamEnthalpy[0]},
        {"Корпус 2    "_cp, r.stage5Input.heatingSteamEnthalpy[1]},
        {"Корпус 3    "_cp, r.stage5Input.heatingSteamEnthalpy[2]},
        {"Энтальпия конденсата греющего пара"_cp},
        {"Корпус 1    "_cp, r.stage5Input.condensateEnthalpy[0]},
        {"Корпус 2    "_cp, r.stage5Input.condensateEnthalpy[1]},
        {"Корпус 3    "_cp, r.stage5Input.condensateEnthalpy[2]},
        {"Энтальпия вторичного пара, кДж/кг: "_cp},
        {"Корпус 1    "_cp, r.stage5Input.secondaryVaporEnthalpy[0]},
        {"Корпус 2    "_cp, r.stage5Input.secondaryVaporEnthalpy[1]},
        {"Корпус 3    "_cp, r.stage5Input.secondaryVaporEnthalpy[2]},
        {"Теплоемкость раствора, кДж/кг:"_cp},
        {"Корпус 1    "_cp, r.stage5Input.solutionHeatCapacity[0]},
        {"Корпус 2    "_cp, r.stage5Input.solutionHeatCapacity[1]},
        {"Корпус 3    "_cp, r.stage5Input.solutionHeatCapacity[2]},
        {"Теплоты растворения, кДж/кг: "_cp},
        {"Корпус 1    "_cp, r.stage5Input.dissolutionHeat[0]},
        {"Корпус 2    "_cp, r.stage5Input.dissolutionHeat[1]},
        {"Корпус 3    "_cp, r.stage5Input.dissolutionHeat[2]},
        {"Теплоемкость исходного раствора:"_cp, r.stage5Input.feedHeatCapacity},

        {"\nРасчет 5 / Результаты."_cp},
        {"Расход греющего пара, кг в час: "_cp, r.stage5Result.heatingSteamFlow},
        {"Количество выпаренной воды , кг в час:"_cp},
        {"Корпус 1    "_cp, r.stage5Result.effectEvaporation[0]},
        {"Корпус 2    "_cp, r.stage5Result.effectEvaporation[1]},
        {"Корпус 3    "_cp, r.stage5Result.effectEvaporation[2]},
        {"Конечные концентрации раствора, % вес.:"_cp},
        {"Корпус 1    "_cp, r.stage5Result.effectConc[0]},
        {"Корпус 2    "_cp, r.stage5Result.effectConc[1]},
        {"Корпус 3    "_cp, r.stage5Result.effectConc[2]},
        {"Тепловые нагрузки аппаратов, кВт:"_cp},
        {"Корпус 1    "_cp, r.stage5Result.heatLoad[0]},
        {"Корпус 2    "_cp, r.stage5Result.heatLoad[1]},
        {"Корпус 3    "_cp, r.stage5Result.heatLoad[2]},

        {"\nРасчет 6 / Данные."_cp},
        {"Коэффициенты теплопроводности стенки и накипи, соотв.:"_cp,
         r.stage6Input.wallConductivity, r.stage6Input.scaleConductivity},
        {"Толщина стенки трубки и накипи, соотв.:"_cp, r.stage6Input.wallThickness,
         r.stage6Input.scaleThickness},
        {"Теплопроводность раствора, Вт/м*град. :  "_cp},
        {"Корпус 1    "_cp, r.stage6Input.solutionConductivity[0]},
        {"Корпус 2    "_cp, r.stage6Input.solutionConductivity[1]},
        {"Корпус 3    "_cp, r.stage6Input.solutionConductivity[2]},
        {"Плотность раствора, кг/м2"_cp},
        {"Корпус 1    "_cp, r.stage3Input.solutionDensity[0]},
        {"Корпус 2    "_cp, r.stage3Input.solutionDensity[1]},
        {"Корпус 3    "_cp, r.stage3Input.solutionDensity[2]},
        {"Поверхностное натяжение, Н/м :"_cp},
        {"Корпус 1    "_cp, r.stage6Input.surfaceTension[0]},
        {"Корпус 2    "_cp, r.stage6Input.surfaceTension[1]},
        {"Корпус 3    "_cp, r.stage6Input.surfaceTension[2]},
        {"Динамическая вязкость раствора, Н*с/м2 "_cp},
        {"Корпус 1    "_cp, r.stage6Input.solutionViscosity[0]},
        {"Корпус 2    "_cp, r.stage6Input.solutionViscosity[1]},
        {"Корпус 3    "_cp, r.stage6Input.solutionViscosity[2]},
        {"Теплоемкость раствора, Дж/кг*град. :"_cp},
        {"Корпус 1    "_cp, r.stage5Input.solutionHeatCapacity[0]},
        {"Корпус 2    "_cp, r.stage5Input.solutionHeatCapacity[1]},
        {"Корпус 3    "_cp, r.stage5Input.solutionHeatCapacity[2]},
        {"Плотность вторичного пара, кг/м3 :"_cp},
        {"Корпус 1    "_cp, r.stage6Input.secondaryVaporDensity[0]},
        {"Корпус 2    "_cp, r.stage6Input.secondaryVaporDensity[1]},
        {"Корпус 3    "_cp, r.stage6Input.secondaryVaporDensity[2]},
        {"Удельные теплоты парообразования, Дж/кг :"_cp},
        {"Корпус 1    "_cp, r.stage6Input.specificVaporizationHeat[0]},
        {"Корпус 2    "_cp, r.stage6Input.specificVaporizationHeat[1]},
        {"Корпус 3    "_cp, r.stage6Input.specificVaporizationHeat[2]},

        {"\nРасчет 6 / Результаты."_cp},
        {"Удельные тепловые нагрузки, Вт/м2*град. :"_cp},
        {"Корпус 1    "_cp, r.stage6Result.heatFlux[0][0], r.stage6Result.heatFlux[0][1]},
        {"Корпус 2    "_cp, r.stage6Result.heatFlux[1][0], r.stage6Result.heatFlux[1][1]},
        {"Корпус 3    "_cp, r.stage6Result.heatFlux[2][0], r.stage6Result.heatFlux[2][1]},
        {"Коэффициенты теплоотдачи, Вт/м2*град. :"_cp},
        {"Корпус 1    "_cp, r.stage6Result.filmCoeff[0][0], r.stage6Result.filmCoeff[0][1]},
        {"Корпус 2    "_cp, r.stage6Result.filmCoeff[1][0], r.stage6Result.filmCoeff[1][1]},
        {"Корпус 3    "_cp, r.stage6Result.filmCoeff[2][0], r.stage6Result.filmCoeff[2][1]},
        {"Коэффициенты теплопередачи, Вт/м2*град. :"_cp},
        {"Корпус 1    "_cp, r.stage6Result.heatTransferCoeff[0]},
        {"Корпус 2    "_cp, r.stage6Result.heatTransferCoeff[1]},
        {"Корпус 3    "_cp, r.stage6Result.heatTransferCoeff[2]},

        {"\nРасчет 7 / Данные."_cp},
        {"Тепловые нагрузки, кВт : "_cp},
        {"Корпус 1    "_cp, r.stage5Result.heatLoad[0]},
        {"Корпус 2    "_cp, r.stage5Result.heatLoad[1]},
        {"Корпус 3    "_cp, r.stage5Result.heatLoad[2]},
        {"Коэффициенты теплопередачи, Вт/м2*град. :"_cp},
        {"Корпус 1    "_cp, r.stage6Result.heatTransferCoeff[0]},
        {"Корпус 2    "_cp, r.stage6Result.heatTransferCoeff[1]},
        {"Корпус 3    "_cp, r.stage6Result.heatTransferCoeff[2]},
        {"Наружный диаметр греющих трубок, м :"_cp, r.stage7Input.tubeOuterDiameter},

        {"Расчет 7 / Результаты."_cp},
        {"Полезные разности температур : "_cp},
        {"Корпус 1    "_cp, r.stage7Result.usefulTempDiff[0]},
        {"Корпус 2    "_cp, r.stage7Result.usefulTempDiff[1]},
        {"Корпус 3    "_cp, r.stage7Result.usefulTempDiff[2]},
        {"Суммарная полезная разность температур :"_cp, r.stage7Result.usefulTempDiffSum},
        {"Поверхность теплообмена, м2 :"_cp},
        {"Корпус 1    "_cp, r.stage7Result.heatTransferSurface[0]},
        {"Корпус 2    "_cp, r.stage7Result.heatTransferSurface[1]},
        {"Корпус 3    "_cp, r.stage7Result.heatTransferSurface[2]},
        {"Количество греющих трубок :"_cp, r.stage7Result.tubeCount},
    }};
}

}  // namespace

bool writeReport(const ChainRecords& r, const std::function<bool(std::string_view)>& emit) {
    std::string text;
    for (const ReportLine& line : reportLines(r)) {
        text.assign(line.text);
        for (int i = 0; i < line.valueCount; ++i) text += reportNumberFormat(line.values[i]);
        text += '\n';
        if (!emit(text)) return false;
    }
    return true;
}

std::string reportText(const ChainRecords& r) {
    std::string text;
    writeReport(r, [&](std::string_view line) {
        text += line;
        return true;
    });
    return text;
}
