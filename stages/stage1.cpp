#include "stages/stage1.h"

#include <cstring>
#include <string>

#include "core/commands.h"
#include "core/cp866.h"
#include "core/dialog_items.h"

namespace {
// A horizontal rule of 78 characters, wider than its view.
const std::string kRule(78, static_cast<char>(cp866::box::horizontal));

const DialogItem kItems[] = {
    textField("fullName", {20, 2, 50, 3}, {1, 2, 19, 3}, "Фамилия, инициалы"_cp, 100),
    textField("group", {61, 2, 73, 3}, {53, 2, 60, 3}, "Группа"_cp, 10),
    staticText({1, 4, 74, 5}, kRule.c_str()),
    numericField("feedRate", {49, 6, 61, 7}, {1, 6, 48, 7},
                 "Производительность по исходному раствору G, кг/ч"_cp, 0, 1e50),
    numericField("initialConc", {49, 8, 61, 9}, {1, 8, 48, 9},
                 "Начальная концентрация раствора X1, %вес"_cp, 0, 100),
    numericField("finalConc", {49, 10, 61, 11}, {1, 10, 48, 11},
                 "Конечная концентрация раствора X2, %вес"_cp, 0, 100),
    staticText({1, 12, 74, 13}, kRule.c_str()),
    resultField("evaporatedWater", {49, 14, 61, 15}, {1, 14, 48, 15},
                "Количество выпаренной воды в установке, кг/ч"_cp),
    staticText({2, 17, 38, 18}, "Конечная концентарция раствора, %вес"_cp),
    resultField("effectConc", {39, 17, 49, 18}, {39, 16, 48, 17}, "Корпус 1"_cp),
    resultField("effectConc", {51, 17, 61, 18}, {51, 16, 60, 17}, "Корпус 2"_cp),
    resultField("effectConc", {63, 17, 73, 18}, {63, 16, 72, 17}, "Корпус 3"_cp),
    button({63, 6, 73, 8}, "Задано"_cp, cmGiven, bfDefault | bfBroadcast),
    button({63, 8, 73, 10}, "Продолж"_cp, cmOK, bfBroadcast),
    button({63, 10, 73, 12}, "Помощь"_cp, cmHelp, bfNormal),
};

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

const DialogLayout Stage1::inputLayout{{2, 1, 77, 21}, "Расчет 1"_cp, kItems};

Outcome Stage1::checkInputs(Model& m) {
    Stage1Data& d = m.data;
    if (!(d.finalConc > d.initialConc))
        return Outcome::error("Конечная концентрация должна быть больше чем начальная"_cp);
    trimLeading(d.fullName, sizeof d.fullName);
    trimLeading(d.group, sizeof d.group);
    if (d.fullName[0] == '\0')
        return Outcome::error("Не заданны : \n         Фамилия и инициалы"_cp);
    if (d.group[0] == '\0') return Outcome::error("Не заданна группа"_cp);
    return Outcome::ok();
}
