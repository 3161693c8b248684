#include "stages/stage7.h"

#include "core/commands.h"
#include "core/cp866.h"
#include "core/dialog_items.h"

namespace {

constexpr DialogItem inputItems[] = {
    numericField("tubeOuterDiameter", TRect(31, 3, 43, 4), TRect(3, 3, 28, 4),
                 "Нар. диам. гр. трубок, м"_cp, -1e50, 1e50),
    button(TRect(9, 5, 19, 7), "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button(TRect(26, 5, 35, 7), "Отказ"_cp, cmCancel, bfNormal),
};

constexpr DialogItem resultItems[] = {
    resultField("usefulTempDiff", TRect(24, 4, 36, 5), TRect(7, 4, 16, 5), "Корпус 1"_cp),
    resultField("usefulTempDiff", TRect(24, 5, 36, 6), TRect(7, 5, 16, 6), "Корпус 2"_cp),
    resultField("usefulTempDiff", TRect(24, 6, 36, 7), TRect(7, 6, 16, 7), "Корпус 3"_cp),
    resultField("heatTransferSurface", TRect(24, 10, 36, 11), TRect(8, 10, 17, 11), "Корпус 1"_cp),
    resultField("heatTransferSurface", TRect(24, 11, 36, 12), TRect(8, 11, 17, 12), "Корпус 2"_cp),
    resultField("heatTransferSurface", TRect(24, 12, 36, 13), TRect(8, 12, 17, 13), "Корпус 3"_cp),
    resultField("usefulTempDiffSum", TRect(55, 14, 67, 15), TRect(42, 14, 53, 15), "установки."_cp),
    resultField("tubeCount", TRect(55, 16, 67, 17), TRect(29, 16, 42, 17), "в аппарате. "_cp),
    button(TRect(20, 19, 36, 21), "Продолжение "_cp, cmOK, bfDefault),
    button(TRect(50, 19, 60, 21), "Помощь"_cp, cmHelp, bfNormal),
    staticText(TRect(5, 2, 36, 3), "Полезные разности температур.  "_cp),
    staticText(TRect(4, 14, 43, 15), "Суммарная полезная разность температур "_cp),
    staticText(TRect(4, 8, 43, 9), "Поверхность теплообмена по корпусам,м2."_cp),
    staticText(TRect(4, 16, 29, 17), "Количество греющих трубок"_cp),
};

}  // namespace

const DialogLayout Stage7::inputLayout{TRect(0, 0, 45, 9), "Расчет 7"_cp, inputItems};
const DialogLayout Stage7::resultsLayout{TRect(0, 0, 80, 23), "Расчет 7"_cp, resultItems};
