#include "report/report_writer.h"

#include <array>
#include <string>

#include "core/cp866.h"
#include "report/number_format.h"

namespace {

// One line of the report: its text and the values written after it, back to
// back.
struct ReportLine {
    const char* text = nullptr;
    int valueCount = 0;
    double values[2] = {};
};

// What begins the line of effect 1, 2, 3 under a per-effect heading.
constexpr const char* kEffects[] = {"Корпус 1    "_cp, "Корпус 2    "_cp, "Корпус 3    "_cp};

// The report's lines, appended in print order.
class ReportLines {
public:
    constexpr void add(const char* text) { lines_[n_++] = {text, 0, {}}; }
    constexpr void add(const char* text, double a) { lines_[n_++] = {text, 1, {a, 0.0}}; }
    constexpr void add(const char* text, double a, double b) { lines_[n_++] = {text, 2, {a, b}}; }
    // A per-effect member: its heading, then a line per effect with its value.
    constexpr void perEffect(const char* heading, const double (&v)[3]) {
        add(heading);
        for (int k = 0; k < 3; ++k) add(kEffects[k], v[k]);
    }
    // The same with two values per effect.
    constexpr void perEffect(const char* heading, const double (&v)[3][2]) {
        add(heading);
        for (int k = 0; k < 3; ++k) add(kEffects[k], v[k][0], v[k][1]);
    }
    constexpr int size() const { return n_; }
    const ReportLine* begin() const { return lines_.data(); }
    const ReportLine* end() const { return lines_.data() + n_; }

private:
    std::array<ReportLine, kReportLineCount> lines_{};
    int n_ = 0;
};

// The lines in print order. Some lines of a stage show another stage's own
// record (stage 6 prints the densities of stage 3 and the heat capacities of
// stage 5; stage 7 the heat loads of stage 5 and the coefficients of stage 6).
constexpr ReportLines reportLines(const ChainRecords& r) {
    ReportLines lines;
    lines.add("\nРасчет 1 / Данные."_cp);
    lines.add("Производительность установки по исходному раствору : "_cp, r.stage1.feedRate);
    lines.add("Начальная концентрация раствора, % вес. : "_cp, r.stage1.initialConc);
    lines.add("Конечная концентрация раствора,% вес. : "_cp, r.stage1.finalConc);

    lines.add("\nРасчет 1 / Результаты. "_cp);
    lines.add("Количество выпаренной воды в установке : "_cp, r.stage1.evaporatedWater);
    lines.add("Конечная концентрация раствора в первом корпусе : "_cp, r.stage1.effectConc[0]);
    lines.add("Конечная концентрация раствора во втором корпусе  : "_cp, r.stage1.effectConc[1]);
    lines.add("Конечная концентрация раствора в третьем корпусе  : "_cp, r.stage1.effectConc[2]);

    lines.add("\nРасчет 2 / Данные."_cp);
    lines.add("Температура греющего пара, град. С  : "_cp, r.stage2Input.heatingSteamTemp);
    lines.add("Температура вторичного пара, град. С  : "_cp, r.stage2Input.condenserVaporTemp);
    lines.perEffect("Температурная депрессия : "_cp, r.stage2Input.normalDepression);

    lines.add("\nРасчет 2 / Результаты."_cp);
    lines.perEffect("Температура греющего пара, град. С : "_cp, r.stage2Result.steamTemp);
    lines.perEffect("Температура кипения раствора :"_cp, r.stage2Result.boilingTemp);
    lines.perEffect("Температура вторичного пара :"_cp, r.stage2Result.secondaryVaporTemp);
    lines.perEffect("Полезная разность температур : "_cp, r.stage2Result.usefulTempDiff);

    lines.add("\nРасчет 3 / Данные."_cp);
    lines.perEffect("Теплоты парообразования воды : "_cp, r.stage3Input.vaporizationHeat);
    lines.perEffect("Плотность воды :"_cp, r.stage3Input.waterDensity);
    lines.perEffect("Плотность раствора : "_cp, r.stage3Input.solutionDensity);
    lines.perEffect("Давление вторичного пара : "_cp, r.stage3Input.secondaryVaporPressure);

    lines.add(" \nРасчета 3 / Результаты."_cp);
    lines.perEffect("Оптимальная высота заполнения трубокраствором, м : "_cp,
                    r.stage3Result.optimalFillHeight);
    lines.perEffect("Давление раствора у середины греющих трубок, кг/см2 : "_cp,
                    r.stage3Result.midTubePressure);
    lines.perEffect("Температурная депрессия по корпусам : "_cp, r.stage3Result.tempDepression);
    lines.add("Суммарная температурная депрессия "_cp, r.stage3Result.tempDepressionSum);

    lines.add("\nРасчет 4 / Данные. "_cp);
    lines.perEffect("Температура кипения воды  : "_cp, r.stage4Input.waterBoilingTemp);
    lines.perEffect("Значение коэффициентов теплопередачи : "_cp, r.stage4Input.heatTransferCoeff);

    lines.add("\nРасчет 4 / Результаты."_cp);
    lines.perEffect("Температура греющего пара : "_cp, r.stage4Result.steamTemp);
    lines.perEffect("Температура кипения раствора в трубках : "_cp, r.stage4Result.tubeBoilingTemp);
    lines.perEffect("Температура вторичного пара : "_cp, r.stage4Result.secondaryVaporTemp);
    lines.perEffect("Температура кипения раствора на верхнем уровне : "_cp,
                    r.stage4Result.surfaceBoilingTemp);
    lines.perEffect(" Гидростатическая депрессия : "_cp, r.stage4Result.hydrostaticDepression);
    lines.perEffect("Полезная разность температур : "_cp, r.stage4Result.usefulTempDiff);
    lines.add("Суммарная полезная разность температур : "_cp, r.stage4Result.usefulTempDiffSum);

    lines.add("\nРасчет 5 / Данные."_cp);
    lines.perEffect("Энтальпия греющего пара, кДж/кг:"_cp, r.stage5Input.heatingSteamEnthalpy);
    lines.perEffect("Энтальпия конденсата греющего пара"_cp, r.stage5Input.condensateEnthalpy);
    lines.perEffect("Энтальпия вторичного пара, кДж/кг: "_cp, r.stage5Input.secondaryVaporEnthalpy);
    lines.perEffect("Теплоемкость раствора, кДж/кг:"_cp, r.stage5Input.solutionHeatCapacity);
    lines.perEffect("Теплоты растворения, кДж/кг: "_cp, r.stage5Input.dissolutionHeat);
    lines.add("Теплоемкость исходного раствора:"_cp, r.stage5Input.feedHeatCapacity);

    lines.add("\nРасчет 5 / Результаты."_cp);
    lines.add("Расход греющего пара, кг в час: "_cp, r.stage5Result.heatingSteamFlow);
    lines.perEffect("Количество выпаренной воды , кг в час:"_cp, r.stage5Result.effectEvaporation);
    lines.perEffect("Конечные концентрации раствора, % вес.:"_cp, r.stage5Result.effectConc);
    lines.perEffect("Тепловые нагрузки аппаратов, кВт:"_cp, r.stage5Result.heatLoad);

    lines.add("\nРасчет 6 / Данные."_cp);
    lines.add("Коэффициенты теплопроводности стенки и накипи, соотв.:"_cp,
              r.stage6Input.wallConductivity, r.stage6Input.scaleConductivity);
    lines.add("Толщина стенки трубки и накипи, соотв.:"_cp, r.stage6Input.wallThickness,
              r.stage6Input.scaleThickness);
    lines.perEffect("Теплопроводность раствора, Вт/м*град. :  "_cp,
                    r.stage6Input.solutionConductivity);
    lines.perEffect("Плотность раствора, кг/м2"_cp, r.stage3Input.solutionDensity);
    lines.perEffect("Поверхностное натяжение, Н/м :"_cp, r.stage6Input.surfaceTension);
    lines.perEffect("Динамическая вязкость раствора, Н*с/м2 "_cp, r.stage6Input.solutionViscosity);
    lines.perEffect("Теплоемкость раствора, Дж/кг*град. :"_cp, r.stage5Input.solutionHeatCapacity);
    lines.perEffect("Плотность вторичного пара, кг/м3 :"_cp, r.stage6Input.secondaryVaporDensity);
    lines.perEffect("Удельные теплоты парообразования, Дж/кг :"_cp,
                    r.stage6Input.specificVaporizationHeat);

    lines.add("\nРасчет 6 / Результаты."_cp);
    lines.perEffect("Удельные тепловые нагрузки, Вт/м2*град. :"_cp, r.stage6Result.heatFlux);
    lines.perEffect("Коэффициенты теплоотдачи, Вт/м2*град. :"_cp, r.stage6Result.filmCoeff);
    lines.perEffect("Коэффициенты теплопередачи, Вт/м2*град. :"_cp,
                    r.stage6Result.heatTransferCoeff);

    lines.add("\nРасчет 7 / Данные."_cp);
    lines.perEffect("Тепловые нагрузки, кВт : "_cp, r.stage5Result.heatLoad);
    lines.perEffect("Коэффициенты теплопередачи, Вт/м2*град. :"_cp,
                    r.stage6Result.heatTransferCoeff);
    lines.add("Наружный диаметр греющих трубок, м :"_cp, r.stage7Input.tubeOuterDiameter);

    lines.add("Расчет 7 / Результаты."_cp);
    lines.perEffect("Полезные разности температур : "_cp, r.stage7Result.usefulTempDiff);
    lines.add("Суммарная полезная разность температур :"_cp, r.stage7Result.usefulTempDiffSum);
    lines.perEffect("Поверхность теплообмена, м2 :"_cp, r.stage7Result.heatTransferSurface);
    lines.add("Количество греющих трубок :"_cp, r.stage7Result.tubeCount);

    return lines;
}

// Every line is appended once whatever the values, so fresh records count
// them all; more lines than the array holds do not compile.
static_assert(reportLines(ChainRecords{}).size() == kReportLineCount);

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
