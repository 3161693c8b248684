#include "cli/table_points.h"

#include "core/cp866.h"
#include "core/number_text.h"
#include "sweep/range.h"

const char* tooManyTableRows() { return "больше 10000 строк"_cp; }

const char* readTablePoints(std::string_view text, std::vector<double>& values) {
    values.clear();
    if (text.find(':') == std::string_view::npos) {
        double value = 0;
        if (!readFiniteNumber(text, value)) return "не число"_cp;
        values.push_back(value);
        return nullptr;
    }
    std::string_view badPart;
    Range range;
    switch (readRange(text, kMaxTableRows, range, badPart)) {
        case RangeStatus::ok:
            for (std::size_t i = 0; i < range.count; ++i) values.push_back(range.value(i));
            return nullptr;
        case RangeStatus::notFromToStep:
            return "ожидается одно значение или ОТ:ДО:ШАГ"_cp;
        case RangeStatus::notANumber:
            return "не число"_cp;
        case RangeStatus::zeroStep:
        case RangeStatus::stepAwayFromTo:
            return "шаг должен быть не равен нулю и вести от ОТ к ДО"_cp;
        case RangeStatus::tooManyValues:
            return tooManyTableRows();
    }
    return nullptr;
}
