#include "stages/stage4.h"

#include "core/commands.h"
#include "core/cp866.h"
#include "core/dialog_items.h"

namespace {

constexpr double lo = -1e50;
constexpr double hi = 1e50;

constexpr DialogItem inputItems[] = {
    numericField("waterBoilingTemp", {12, 4, 24, 5}, {2, 4, 11, 5}, "Корпус 1"_cp, lo, hi),
    numericField("waterBoilingTemp", {12, 5, 24, 6}, {2, 5, 11, 6}, "Корпус 2"_cp, lo, hi),
    numericField("waterBoilingTemp", {12, 6, 24, 7}, {2, 6, 11, 7}, "Корпус 3"_cp, lo, hi),
    numericField("heatLoad", {37, 4, 49, 5}, {27, 4, 36, 5}, "Корпус 1"_cp, lo, hi),
    numericField("heatLoad", {37, 5, 49, 6}, {27, 5, 36, 6}, "Корпус 2"_cp, lo, hi),
    numericField("heatLoad", {37, 6, 49, 7}, {27, 6, 36, 7}, "Корпус 3"_cp, lo, hi),
    numericField("heatTransferCoeff", {12, 10, 24, 11}, {2, 10, 11, 11}, "Корпус 1"_cp, lo, hi),
    numericField("heatTransferCoeff", {12, 11, 24, 12}, {2, 11, 11, 12}, "Корпус 2"_cp, lo, hi),
    numericField("heatTransferCoeff", {12, 12, 24, 13}, {2, 12, 11, 13}, "Корпус 3"_cp, lo, hi),
    button({37, 8, 47, 10}, "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button({37, 10, 47, 12}, "Отказ"_cp, cmCancel, bfNormal),
    // Closes the dialog like "Отказ".
    button({37, 12, 47, 14}, "Помощь"_cp, cmCancel, bfNormal),
    staticText({9, 2, 23, 3}, "Температура"_cp),
    staticText({9, 3, 23, 4}, "кипен. воды, С"_cp),
    staticText({37, 2, 45, 3}, "Тепловые"_cp),
    staticText({37, 3, 45, 4}, "нагрузки"_cp),
    staticText({12, 8, 18, 9}, "Коэфф."_cp),
    staticText({12, 9, 23, 10}, "теплоперед."_cp),
};

constexpr DialogItem resultItems[] = {
    resultField("steamTemp", {12, 4, 24, 5}, {2, 4, 11, 5}, "Корпус 1"_cp),
    resultField("steamTemp", {12, 5, 24, 6}, {2, 5, 11, 6}, "Корпус 2"_cp),
    resultField("steamTemp", {12, 6, 24, 7}, {2, 6, 11, 7}, "Корпус 3"_cp),
    resultField("tubeBoilingTemp", {37, 4, 49, 5}, {27, 4, 36, 5}, "Корпус 1"_cp),
    resultField("tubeBoilingTemp", {37, 5, 49, 6}, {27, 5, 36, 6}, "Корпус 2"_cp),
    resultField("tubeBoilingTemp", {37, 6, 49, 7}, {27, 6, 36, 7}, "Корпус 3"_cp),
    resultField("secondaryVaporTemp", {62, 4, 74, 5}, {52, 4, 61, 5}, "Корпус 1"_cp),
    resultField("secondaryVaporTemp", {62, 5, 74, 6}, {52, 5, 61, 6}, "Корпус 2"_cp),
    resultField("secondaryVaporTemp", {62, 6, 74, 7}, {52, 6, 61, 7}, "Корпус 3"_cp),
    resultField("surfaceBoilingTemp", {12, 10, 24, 11}, {2, 10, 11, 11}, "Корпус 1"_cp),
    resultField("surfaceBoilingTemp", {12, 11, 24, 12}, {2, 11, 11, 12}, "Корпус 2"_cp),
    resultField("surfaceBoilingTemp", {12, 12, 24, 13}, {2, 12, 11, 13}, "Корпус 3"_cp),
    resultField("hydrostaticDepression", {37, 10, 49, 11}, {27, 10, 36, 11}, "Корпус 1"_cp),
    resultField("hydrostaticDepression", {37, 11, 49, 12}, {27, 11, 36, 12}, "Корпус 2"_cp),
    resultField("hydrostaticDepression", {37, 12, 49, 13}, {27, 12, 36, 13}, "Корпус 3"_cp),
    resultField("usefulTempDiff", {62, 10, 74, 11}, {52, 10, 61, 11}, "Корпус 1"_cp),
    resultField("usefulTempDiff", {62, 11, 74, 12}, {52, 11, 61, 12}, "Корпус 2"_cp),
    resultField("usefulTempDiff", {62, 12, 74, 13}, {52, 12, 61, 13}, "Корпус 3"_cp),
    // The label is narrower than its text: only the beginning shows.
    resultField("usefulTempDiffSum", {49, 14, 61, 15}, {6, 14, 31, 15},
                "Суммарная полезная разность температур"_cp),
    button({10, 16, 20, 18}, "Продолжение"_cp, cmOK, bfDefault),
    button({33, 16, 43, 18}, "Отказ"_cp, cmCancel, bfNormal),
    button({56, 16, 66, 18}, "Помощь"_cp, cmHelp, bfNormal),
    staticText({37, 3, 49, 4}, "раств. в тр."_cp),
    staticText({12, 3, 23, 4}, "греющ. пара"_cp),
    staticText({12, 2, 23, 3}, "Температура"_cp),
    staticText({37, 2, 47, 3}, "Темп. кип."_cp),
    staticText({62, 2, 73, 3}, "Температура"_cp),
    staticText({62, 3, 72, 4}, "втор. пара"_cp),
    staticText({12, 8, 25, 9}, "Т кип. раств."_cp),
    staticText({12, 9, 25, 10}, "на верхн. ур."_cp),
    staticText({37, 8, 47, 9}, "Гидростат."_cp),
    staticText({37, 9, 46, 10}, "депрессия"_cp),
    staticText({62, 8, 75, 9}, "Полезн. разн."_cp),
    staticText({62, 9, 72, 10}, "температур"_cp),
};

}  // namespace

const DialogLayout Stage4::inputLayout{{14, 3, 65, 18}, "Расчет 4"_cp, inputItems};
const DialogLayout Stage4::resultsLayout{{1, 1, 77, 20}, "Расчет 4/Результаты"_cp, resultItems};
