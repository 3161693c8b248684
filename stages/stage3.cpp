#include "stages/stage3.h"

#include "core/commands.h"
#include "core/cp866.h"
#include "core/dialog_items.h"

namespace {

constexpr double lo = -1e50;
constexpr double hi = 1e50;

constexpr DialogItem inputItems[] = {
    numericField("vaporizationHeat", {12, 4, 24, 5}, {1, 4, 10, 5}, "Корпус 1"_cp, lo, hi),
    numericField("vaporizationHeat", {12, 5, 24, 6}, {1, 5, 10, 6}, "Корпус 2"_cp, lo, hi),
    numericField("vaporizationHeat", {12, 6, 24, 7}, {1, 6, 10, 7}, "Корпус 3"_cp, lo, hi),
    numericField("secondaryVaporPressure", {40, 4, 52, 5}, {29, 4, 38, 5}, "Корпус 1"_cp, lo, hi),
    numericField("secondaryVaporPressure", {40, 5, 52, 6}, {29, 5, 38, 6}, "Корпус 2"_cp, lo, hi),
    numericField("secondaryVaporPressure", {40, 6, 52, 7}, {29, 6, 38, 7}, "Корпус 3"_cp, lo, hi),
    numericField("waterDensity", {12, 10, 24, 11}, {1, 10, 10, 11}, "Корпус 1"_cp, lo, hi),
    numericField("waterDensity", {12, 11, 24, 12}, {1, 11, 10, 12}, "Корпус 2"_cp, lo, hi),
    numericField("waterDensity", {12, 12, 24, 13}, {1, 12, 10, 13}, "Корпус 3"_cp, lo, hi),
    numericField("solutionDensity", {40, 10, 52, 11}, {29, 10, 38, 11}, "Корпус 1"_cp, lo, hi),
    numericField("solutionDensity", {40, 11, 52, 12}, {29, 11, 38, 12}, "Корпус 2"_cp, lo, hi),
    numericField("solutionDensity", {40, 12, 52, 13}, {29, 12, 38, 13}, "Корпус 3"_cp, lo, hi),
    numericField("tubeLength", {26, 14, 38, 15}, {1, 14, 25, 15}, "Длина греющих трубок, м"_cp, lo,
                 hi),
    button({5, 16, 15, 18}, "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button({21, 16, 31, 18}, "Отказ"_cp, cmCancel, bfNormal),
    // Closes the dialog like "Отказ".
    button({38, 16, 48, 18}, "Помощь"_cp, cmCancel, bfNormal),
    staticText({4, 2, 23, 3}, "Теплота"_cp),
    staticText({4, 3, 24, 4}, "Парообр воды, КДж/кг"_cp),
    staticText({32, 3, 50, 4}, "втор. пара, кг/см2"_cp),
    staticText({32, 2, 48, 3}, "Давление"_cp),
    staticText({4, 8, 21, 9}, "Плотность"_cp),
    staticText({4, 9, 16, 10}, "воды, кг/м3"_cp),
    staticText({32, 8, 49, 9}, "Плотность"_cp),
    staticText({32, 9, 48, 10}, "раствора, кг/м3"_cp),
};

constexpr DialogItem resultItems[] = {
    resultField("optimalFillHeight", {12, 5, 24, 6}, {1, 5, 10, 6}, "Корпус 1"_cp),
    resultField("optimalFillHeight", {12, 6, 24, 7}, {1, 6, 10, 7}, "Корпус 2"_cp),
    resultField("optimalFillHeight", {12, 7, 24, 8}, {1, 7, 10, 8}, "Корпус 3"_cp),
    resultField("midTubePressure", {38, 5, 50, 6}, {27, 5, 36, 6}, "Корпус 1"_cp),
    resultField("midTubePressure", {38, 6, 50, 7}, {27, 6, 36, 7}, "Корпус 2"_cp),
    resultField("midTubePressure", {38, 7, 50, 8}, {27, 7, 36, 8}, "Корпус 3"_cp),
    resultField("tempDepression", {12, 11, 24, 12}, {1, 11, 10, 12}, "Корпус 1"_cp),
    resultField("tempDepression", {12, 12, 24, 13}, {1, 12, 10, 13}, "Корпус 2"_cp),
    resultField("tempDepression", {12, 13, 24, 14}, {1, 13, 10, 14}, "Корпус 3"_cp),
    resultField("tempDepressionSum", {38, 15, 50, 16}, {1, 15, 35, 16},
                "Суммарная температурная депрессия"_cp),
    button({9, 17, 24, 19}, "Продолжение"_cp, cmOK, bfDefault),
    button({31, 17, 46, 19}, "Помощь"_cp, cmHelp, bfNormal),
    staticText({2, 2, 23, 3}, "Оптим высота заполнен"_cp),
    staticText({28, 2, 52, 3}, "Давление р-ра у середины"_cp),
    staticText({2, 9, 25, 10}, "Температурная депрессия"_cp),
    staticText({2, 3, 21, 4}, "трубок раствором, м"_cp),
    staticText({28, 3, 49, 4}, "греющих трубок кг/см2"_cp),
};

}  // namespace

const DialogLayout Stage3::inputLayout{{12, 1, 66, 20}, "Расчет 3"_cp, inputItems};
const DialogLayout Stage3::resultsLayout{{12, 1, 66, 21}, "Расчет 3/Результаты"_cp, resultItems};
