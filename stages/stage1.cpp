#include <cstring>
#include <string>

#include "app/commands.h"
#include "app/fp_check.h"
#include "stages/stage1_dialog.h"
#include "tui/driver/cp866.h"
#include "tui/message_box.h"
#include "tui/program.h"
#include "ui/calc_stage_dialog.h"

std::int16_t stage1Calculated = 0;

namespace {
// A horizontal rule of 78 characters, wider than its view.
const std::string kRule(78, '\xC4');

const DialogItem kItems[] = {
    textField({20, 2, 50, 3}, {1, 2, 19, 3}, "Фамилия, инициалы"_cp, 100),
    textField({61, 2, 73, 3}, {53, 2, 60, 3}, "Группа"_cp, 10),
    staticText({1, 4, 74, 5}, kRule.c_str()),
    numericField({49, 6, 61, 7}, {1, 6, 48, 7},
                 "Производительность по исходному раствору G, кг/ч"_cp, 0, 1e50),
    numericField({49, 8, 61, 9}, {1, 8, 48, 9}, "Начальная концентрация раствора X1, %вес"_cp, 0,
                 100),
    numericField({49, 10, 61, 11}, {1, 10, 48, 11}, "Конечная концентрация раствора X2, %вес"_cp, 0,
                 100),
    staticText({1, 12, 74, 13}, kRule.c_str()),
    resultField({49, 14, 61, 15}, {1, 14, 48, 15},
                "Количество выпаренной воды в установке, кг/ч"_cp),
    staticText({2, 17, 38, 18}, "Конечная концентарция раствора, %вес"_cp),
    resultField({39, 17, 49, 18}, {39, 16, 48, 17}, "Корпус 1"_cp),
    resultField({51, 17, 61, 18}, {51, 16, 60, 17}, "Корпус 2"_cp),
    resultField({63, 17, 73, 18}, {63, 16, 72, 17}, "Корпус 3"_cp),
    button({63, 6, 73, 8}, "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button({63, 8, 73, 10}, "Продолж"_cp, cmOK, bfBroadcast),
    button({63, 10, 73, 12}, "Помощь"_cp, cmHelp, bfNormal),
};

const DialogLayout kLayout{{2, 1, 77, 21}, "Расчет 1"_cp, kItems};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Moves the text after its leading white space to the start of the field.
void trimLeading(char* field, std::size_t size) {
    std::size_t k = 0;
    while (k < size && field[k] && isBlank(field[k])) ++k;
    if (k == 0) return;
    std::memmove(field, field + k, size - k);
    std::memset(field + size - k, 0, k);
}
}  // namespace

TStage1Dialog::TStage1Dialog(const TRect& bounds, std::string_view aTitle)
    : TStageDialog(bounds, aTitle) {
    stageContinue = 0;
    stage1Calculated = 0;
    std::memset(&data, 0, sizeof data);
}

bool TStage1Dialog::checkInputs() {
    if (!(data.finalConc > data.initialConc)) {
        messageBox("Конечная концентрация должна быть больше чем начальная"_cp,
                   mfError | mfOKButton);
        return false;
    }
    trimLeading(data.fullName, sizeof data.fullName);
    trimLeading(data.group, sizeof data.group);
    if (data.fullName[0] == '\0') {
        messageBox("Не заданны : \n         Фамилия и инициалы"_cp, mfError | mfOKButton);
        return false;
    }
    if (data.group[0] == '\0') {
        messageBox("Не заданна группа"_cp, mfError | mfOKButton);
        return false;
    }
    return valid(cmCheckLimits);
}

void TStage1Dialog::handleEvent(TEvent& event) {
    if (event.what == evBroadcast && event.message.command == cmGiven) {
        clearEvent(event);
        getData(&data);
        if (!checkInputs()) return;
        stage1Calculated = 1;
        calculateStage1(data);
        if (fpCheck()) {
            setData(&data);
            redraw();
        }
    } else if (event.what == evBroadcast && event.message.command == cmOK) {
        if (stage1Calculated == 0) {
            clearEvent(event);
            messageBox("Расчет не был произведен"_cp, mfError | mfOKButton);
            return;
        }
        stageContinue = 1;
        message(TProgram::deskTop, evCommand, cmClose, nullptr);
    }
    TStageDialog::handleEvent(event);
}

TStage1Dialog* buildStage1Dialog() {
    return buildStageDialog<TStage1Dialog>(kLayout, kLayout.bounds, kLayout.title);
}
