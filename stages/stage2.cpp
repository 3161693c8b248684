#include "stages/stage2.h"

#include "core/commands.h"
#include "core/cp866.h"
#include "core/dialog_items.h"

namespace {

constexpr double lo = 0;
constexpr double hi = 1000;

constexpr DialogItem inputItems[] = {
    numericField("heatingSteamTemp", {38, 2, 50, 3}, {1, 2, 37, 3},
                 "Температура гр. пара,            С"_cp, lo, hi),
    numericField("condenserVaporTemp", {38, 3, 50, 4}, {1, 3, 37, 4},
                 "Темп. втор. пара на вх. в конд., С"_cp, lo, hi),
    numericField("hydraulicLoss", {38, 7, 50, 8}, {1, 7, 10, 8}, "Корпус 1"_cp, lo, hi),
    numericField("hydraulicLoss", {38, 8, 50, 9}, {1, 8, 10, 9}, "Корпус 2"_cp, lo, hi),
    numericField("hydraulicLoss", {38, 9, 50, 10}, {1, 9, 10, 10}, "Корпус 3"_cp, lo, hi),
    numericField("normalDepression", {38, 13, 50, 14}, {1, 13, 10, 14}, "Корпус 1"_cp, lo, hi),
    numericField("normalDepression", {38, 14, 50, 15}, {1, 14, 10, 15}, "Корпус 2"_cp, lo, hi),
    numericField("normalDepression", {38, 15, 50, 16}, {1, 15, 10, 16}, "Корпус 3"_cp, lo, hi),
    button({4, 17, 14, 19}, "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button({21, 17, 31, 19}, "Отказ"_cp, cmCancel, bfNormal),
    button({37, 17, 47, 19}, "Помощь"_cp, cmHelp, bfNormal),
    staticText({2, 5, 50, 6}, "Температурные потери за счет гидравл. сопротивл."_cp),
    // Ends in a Latin C.
    staticText({2, 11, 50, 12}, "Значения \"нормальной\" температурной депрессии, C"_cp),
};

constexpr DialogItem resultItems[] = {
    resultField("steamTemp", {12, 4, 24, 5}, {1, 4, 10, 5}, "Корпус 1"_cp),
    resultField("steamTemp", {12, 5, 24, 6}, {1, 5, 10, 6}, "Корпус 2"_cp),
    resultField("steamTemp", {12, 6, 24, 7}, {1, 6, 10, 7}, "Корпус 3"_cp),
    resultField("secondaryVaporTemp", {38, 4, 50, 5}, {27, 4, 36, 5}, "Корпус 1"_cp),
    resultField("secondaryVaporTemp", {38, 5, 50, 6}, {27, 5, 36, 6}, "Корпус 2"_cp),
    resultField("secondaryVaporTemp", {38, 6, 50, 7}, {27, 6, 36, 7}, "Корпус 3"_cp),
    resultField("boilingTemp", {12, 10, 24, 11}, {1, 10, 10, 11}, "Корпус 1"_cp),
    resultField("boilingTemp", {12, 11, 24, 12}, {1, 11, 10, 12}, "Корпус 2"_cp),
    resultField("boilingTemp", {12, 12, 24, 13}, {1, 12, 10, 13}, "Корпус 3"_cp),
    resultField("usefulTempDiff", {38, 10, 50, 11}, {27, 10, 36, 11}, "Корпус 1"_cp),
    resultField("usefulTempDiff", {38, 11, 50, 12}, {27, 11, 36, 12}, "Корпус 2"_cp),
    resultField("usefulTempDiff", {38, 12, 50, 13}, {27, 12, 36, 13}, "Корпус 3"_cp),
    button({6, 15, 21, 17}, "Продолжение"_cp, cmOK, bfDefault),
    button({29, 15, 44, 17}, "Помощь"_cp, cmHelp, bfNormal),
    staticText({12, 2, 23, 3}, "Температура"_cp),
    staticText({12, 3, 23, 4}, "греющ. пара"_cp),
    staticText({38, 2, 49, 3}, "Температура"_cp),
    staticText({38, 3, 48, 4}, "втор. пара"_cp),
    staticText({12, 8, 23, 9}, "Температура"_cp),
    staticText({12, 9, 23, 10}, "кипен. р-ра"_cp),
    staticText({38, 8, 50, 9}, "Полезн. разн"_cp),
    staticText({38, 9, 48, 10}, "температур"_cp),
};

}  // namespace

const DialogLayout Stage2::inputLayout{{11, 1, 63, 21}, "Расчет 2"_cp, inputItems};
const DialogLayout Stage2::resultsLayout{{11, 1, 63, 19}, "Расчет 2/Результаты"_cp, resultItems};
