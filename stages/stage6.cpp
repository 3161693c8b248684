#include "stages/stage6.h"

#include "core/commands.h"
#include "core/cp866.h"
#include "core/dialog_items.h"
#include "core/fp_check.h"

namespace {

constexpr double lo = -1e50;
constexpr double hi = 1e50;

constexpr DialogItem inputItems[] = {
    numericField("secondaryVaporDensity", TRect(14, 4, 26, 5), TRect(3, 4, 12, 5), "Корпус 1"_cp,
                 lo, hi),
    numericField("secondaryVaporDensity", TRect(14, 5, 26, 6), TRect(3, 5, 12, 6), "Корпус 2"_cp,
                 lo, hi),
    numericField("secondaryVaporDensity", TRect(14, 6, 26, 7), TRect(3, 6, 12, 7), "Корпус 3"_cp,
                 lo, hi),
    numericField("specificVaporizationHeat", TRect(39, 4, 51, 5), TRect(28, 4, 37, 5),
                 "Корпус 1"_cp, lo, hi),
    numericField("specificVaporizationHeat", TRect(39, 5, 51, 6), TRect(28, 5, 37, 6),
                 "Корпус 2"_cp, lo, hi),
    numericField("specificVaporizationHeat", TRect(39, 6, 51, 7), TRect(28, 6, 37, 7),
                 "Корпус 3"_cp, lo, hi),
    numericField("solutionViscosity", TRect(65, 4, 77, 5), TRect(54, 4, 63, 5), "Корпус 1"_cp, lo,
                 hi),
    numericField("solutionViscosity", TRect(65, 5, 77, 6), TRect(54, 5, 63, 6), "Корпус 2"_cp, lo,
                 hi),
    numericField("solutionViscosity", TRect(65, 6, 77, 7), TRect(54, 6, 63, 7), "Корпус 3"_cp, lo,
                 hi),
    numericField("solutionConductivity", TRect(14, 11, 26, 12), TRect(3, 11, 12, 12), "Корпус 1"_cp,
                 lo, hi),
    numericField("solutionConductivity", TRect(14, 12, 26, 13), TRect(3, 12, 12, 13), "Корпус 2"_cp,
                 lo, hi),
    numericField("solutionConductivity", TRect(14, 13, 26, 14), TRect(3, 13, 12, 14), "Корпус 3"_cp,
                 lo, hi),
    numericField("surfaceTension", TRect(40, 11, 52, 12), TRect(29, 11, 38, 12), "Корпус 1"_cp, lo,
                 hi),
    numericField("surfaceTension", TRect(40, 12, 52, 13), TRect(29, 12, 38, 13), "Корпус 2"_cp, lo,
                 hi),
    numericField("surfaceTension", TRect(40, 13, 52, 14), TRect(29, 13, 38, 14), "Корпус 3"_cp, lo,
                 hi),
    numericField("scaleThickness", TRect(40, 16, 52, 17), TRect(3, 16, 21, 17),
                 "Толщина накипи, м"_cp, lo, hi),
    numericField("wallThickness", TRect(40, 17, 52, 18), TRect(3, 17, 28, 18),
                 "Толщина стенки трубки, м"_cp, lo, hi),
    // The labels of the two conductivities are longer than their bounds.
    numericField("scaleConductivity", TRect(40, 19, 52, 20), TRect(3, 19, 28, 20),
                 "Коэфф. теплопров. накипи, Вт/м*град."_cp, lo, hi),
    numericField("wallConductivity", TRect(40, 20, 52, 21), TRect(3, 20, 28, 21),
                 "Коэфф. теплопров. стенки, Вт/м*град."_cp, lo, hi),
    button(TRect(62, 11, 72, 13), "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button(TRect(62, 15, 71, 17), "Отказ"_cp, cmCancel, bfNormal),
    // "Помощь" cancels like "Отказ".
    button(TRect(62, 19, 72, 21), "Помощь"_cp, cmCancel, bfNormal),
    staticText(TRect(3, 8, 28, 9), "Коэффициенты теплопровод-"_cp),
    staticText(TRect(30, 8, 52, 9), "Коэффициенты поверхн. "_cp),
    staticText(TRect(30, 9, 48, 10), "натяжения раствора"_cp),
    staticText(TRect(3, 9, 28, 10), "ности раствора, Вт/м*град"_cp),
    staticText(TRect(54, 1, 73, 2), "Коэффициенты динам."_cp),
    staticText(TRect(54, 2, 70, 3), "вязкости раств. "_cp),
    staticText(TRect(3, 1, 23, 2), "Плотность вторичного"_cp),
    staticText(TRect(3, 2, 15, 3), "пара, кг/м3."_cp),
    staticText(TRect(28, 1, 44, 2), "Удельные теплоты"_cp),
    staticText(TRect(28, 2, 51, 3), "парообразования, Дж/кг."_cp),
};

// Fields in record order: heatFlux[0][0], heatFlux[0][1], ..., filmCoeff[2][1],
// heatTransferCoeff[0..2]. The steam-side field of a row has no label of its
// own (null text, empty label bounds); the row's label follows the
// solution-side field.
constexpr DialogItem resultItems[] = {
    resultField("heatFlux", TRect(29, 4, 41, 5), TRect(), nullptr),
    resultField("heatFlux", TRect(43, 4, 55, 5), TRect(4, 4, 13, 5), "Корпус 1"_cp),
    resultField("heatFlux", TRect(29, 5, 41, 6), TRect(), nullptr),
    resultField("heatFlux", TRect(43, 5, 55, 6), TRect(4, 5, 13, 6), "Корпус 2"_cp),
    resultField("heatFlux", TRect(29, 6, 41, 7), TRect(), nullptr),
    resultField("heatFlux", TRect(43, 6, 55, 7), TRect(4, 6, 13, 7), "Корпус 3"_cp),
    resultField("filmCoeff", TRect(29, 10, 41, 11), TRect(), nullptr),
    resultField("filmCoeff", TRect(43, 10, 55, 11), TRect(4, 10, 13, 11), "Корпус 1"_cp),
    resultField("filmCoeff", TRect(29, 11, 41, 12), TRect(), nullptr),
    resultField("filmCoeff", TRect(43, 11, 55, 12), TRect(4, 11, 13, 12), "Корпус 2"_cp),
    resultField("filmCoeff", TRect(29, 12, 41, 13), TRect(), nullptr),
    resultField("filmCoeff", TRect(43, 12, 55, 13), TRect(4, 12, 13, 13), "Корпус 3"_cp),
    resultField("heatTransferCoeff", TRect(29, 16, 41, 17), TRect(4, 16, 13, 17), "Корпус 1"_cp),
    resultField("heatTransferCoeff", TRect(29, 17, 41, 18), TRect(4, 17, 13, 18), "Корпус 2"_cp),
    resultField("heatTransferCoeff", TRect(29, 18, 41, 19), TRect(4, 18, 13, 19), "Корпус 3"_cp),
    button(TRect(7, 20, 22, 22), "Продолжение"_cp, cmOK, bfDefault),
    button(TRect(31, 20, 41, 22), "Помощь"_cp, cmHelp, bfNormal),
    staticText(TRect(2, 2, 40, 3), "Удельные тепловые нагрузки, Вт/м2*град"_cp),
    staticText(TRect(2, 8, 37, 9), "Коэффициенты теплоотдачи,Вт/м2*град"_cp),
    staticText(TRect(2, 14, 40, 15), "Коэффициенты теплопередачи, Вт/м2*град"_cp),
};

}  // namespace

const DialogLayout Stage6::inputLayout{TRect(0, 0, 79, 23), "Расчет 6"_cp, inputItems};
const DialogLayout Stage6::resultsLayout{TRect(0, 0, 57, 23), "Расчет 6/Результаты"_cp,
                                         resultItems};

Outcome Stage6::calculate(Model& m) {
    switch (calculateStage6(m.stage3Input, m.stage4Result, m.stage5Input, m.input, m.result)) {
        case Stage6Status::ok:
            return Outcome::ok();
        case Stage6Status::outOfRange:
            return Outcome::warning(stage6RangeMessage);
        case Stage6Status::searchFailed:
            return fpFailure();
    }
    return fpFailure();
}
