#include "stages/stage5.h"

#include "core/commands.h"
#include "core/cp866.h"
#include "core/dialog_items.h"

namespace {

constexpr double lo = -1e50;
constexpr double hi = 1e50;

constexpr DialogItem inputItems[] = {
    numericField("heatingSteamEnthalpy", TRect(19, 4, 31, 5), TRect(7, 4, 16, 5), "Корпус 1"_cp, lo,
                 hi),
    numericField("heatingSteamEnthalpy", TRect(19, 5, 31, 6), TRect(7, 5, 16, 6), "Корпус 2"_cp, lo,
                 hi),
    numericField("heatingSteamEnthalpy", TRect(19, 6, 31, 7), TRect(7, 6, 16, 7), "Корпус 3"_cp, lo,
                 hi),
    numericField("condensateEnthalpy", TRect(19, 8, 31, 9), TRect(7, 8, 16, 9), "Корпус 1"_cp, lo,
                 hi),
    numericField("condensateEnthalpy", TRect(19, 9, 31, 10), TRect(7, 9, 16, 10), "Корпус 2"_cp, lo,
                 hi),
    numericField("condensateEnthalpy", TRect(19, 10, 31, 11), TRect(7, 10, 16, 11), "Корпус 3"_cp,
                 lo, hi),
    numericField("feedDissolutionHeat", TRect(19, 13, 31, 14), TRect(1, 13, 16, 14),
                 "Вход в корп. 1"_cp, lo, hi),
    numericField("dissolutionHeat", TRect(19, 14, 31, 15), TRect(7, 14, 16, 15), "Корпус 1"_cp, lo,
                 hi),
    numericField("dissolutionHeat", TRect(19, 15, 31, 16), TRect(7, 15, 16, 16), "Корпус 2"_cp, lo,
                 hi),
    numericField("dissolutionHeat", TRect(19, 16, 31, 17), TRect(7, 16, 16, 17), "Корпус 3"_cp, lo,
                 hi),
    numericField("secondaryVaporEnthalpy", TRect(62, 4, 74, 5), TRect(49, 4, 58, 5), "Корпус 1"_cp,
                 lo, hi),
    numericField("secondaryVaporEnthalpy", TRect(62, 5, 74, 6), TRect(49, 5, 58, 6), "Корпус 2"_cp,
                 lo, hi),
    numericField("secondaryVaporEnthalpy", TRect(62, 6, 74, 7), TRect(49, 6, 58, 7), "Корпус 3"_cp,
                 lo, hi),
    numericField("solutionHeatCapacity", TRect(63, 14, 75, 15), TRect(50, 14, 59, 15),
                 "Корпус 1"_cp, lo, hi),
    numericField("solutionHeatCapacity", TRect(63, 15, 75, 16), TRect(50, 15, 59, 16),
                 "Корпус 2"_cp, lo, hi),
    numericField("solutionHeatCapacity", TRect(63, 16, 75, 17), TRect(50, 16, 59, 17),
                 "Корпус 3"_cp, lo, hi),
    numericField("feedHeatCapacity", TRect(28, 19, 40, 20), TRect(2, 19, 27, 20),
                 "Т/емкость р-ра в 1 корп."_cp, lo, hi),
    numericField("heatLossFactor", TRect(64, 19, 76, 20), TRect(41, 19, 62, 20),
                 "Коэфф., учитывающий "_cp, lo, hi),
    button(TRect(35, 9, 45, 11), "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button(TRect(49, 9, 58, 11), "Отказ"_cp, cmCancel, bfNormal),
    // "Помощь" cancels like "Отказ".
    button(TRect(61, 9, 71, 11), "Помощь"_cp, cmCancel, bfNormal),
    staticText(TRect(41, 20, 64, 21), "потери тепла в окр. ср."_cp),
    staticText(TRect(4, 2, 39, 3), "Энтальпия гр.пара, КДж/кг:"_cp),
    staticText(TRect(6, 7, 39, 8), "и его конденсата, кДж/кг:"_cp),
    staticText(TRect(50, 2, 79, 3), "Энтальпия втор. пара, кДж/кг:"_cp),
    staticText(TRect(49, 12, 79, 13), "Теплоемкость р-ра,кДж/кг*град:"_cp),
    staticText(TRect(3, 12, 38, 13), "Теплоты растворения, кДж/кг:"_cp),
};

constexpr DialogItem resultItems[] = {
    resultField("effectEvaporation", TRect(25, 5, 37, 6), TRect(12, 5, 21, 6), "Корпус 1"_cp),
    resultField("effectEvaporation", TRect(25, 6, 37, 7), TRect(12, 6, 21, 7), "Корпус 2"_cp),
    resultField("effectEvaporation", TRect(25, 7, 37, 8), TRect(12, 7, 21, 8), "Корпус 3"_cp),
    resultField("heatLoad", TRect(25, 12, 37, 13), TRect(12, 12, 21, 13), "Корпус 1"_cp),
    resultField("heatLoad", TRect(25, 13, 37, 14), TRect(12, 13, 21, 14), "Корпус 2"_cp),
    resultField("heatLoad", TRect(25, 14, 37, 15), TRect(12, 14, 21, 15), "Корпус 3"_cp),
    resultField("heatingSteamFlow", TRect(25, 16, 37, 17), TRect(19, 16, 24, 17), "пара"_cp),
    resultField("effectConc", TRect(59, 5, 71, 6), TRect(46, 5, 55, 6), "Корпус 1"_cp),
    resultField("effectConc", TRect(59, 6, 71, 7), TRect(46, 6, 55, 7), "Корпус 2"_cp),
    resultField("effectConc", TRect(59, 7, 71, 8), TRect(46, 7, 55, 8), "Корпус 3"_cp),
    button(TRect(57, 11, 72, 13), "Продолжение"_cp, cmOK, bfDefault),
    button(TRect(57, 14, 67, 16), "Помощь"_cp, cmHelp, bfNormal),
    staticText(TRect(4, 3, 38, 4), "Количество выпаренной воды, кг/час"_cp),
    staticText(TRect(41, 3, 78, 4), "Конечные концентрации раствора, %вес."_cp),
    staticText(TRect(4, 10, 37, 11), "Тепловые нагрузки аппаратов, КВт."_cp),
    staticText(TRect(4, 16, 20, 17), "Расход греющего "_cp),
};

}  // namespace

const DialogLayout Stage5::inputLayout{TRect(0, 0, 80, 23), "Расчет 5"_cp, inputItems};
const DialogLayout Stage5::resultsLayout{TRect(0, 0, 79, 19), "Результаты расчета 5"_cp,
                                         resultItems};
