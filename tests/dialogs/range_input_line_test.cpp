#include "dialogs/range_input_line.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/commands.h"
#include "core/fp_env.h"
#include "core/numeric_field.h"
#include "support/app_fixture.h"
#include "tui/driver/locale.h"

namespace {

using RangeInputLineTest = AppFixture;

TEST_F(RangeInputLineTest, TextIsCheckedOnlyOnCheckLimitsAndStoredOnlyWhenItConverts) {
    struct Case {
        const char* text;
        double lo, hi;
        const char* message;           // nullptr: accepted
        std::optional<double> stored;  // what getData stores; none: the slot keeps its value
    } const cases[] = {
        {"5", 0, 100, nullptr, 5},
        {"100", 0, 100, nullptr, 100},
        {"0", 0, 100, nullptr, 0},
        {"101", 0, 100, "Значение '101' выходит за рамки допустимого", 101},
        {"0", 0, 1e50, nullptr, 0},
        {"-0.5", 0, 1e50, "Значение '-0.5' выходит за рамки допустимого", -0.5},
        {"", 0, 100, "Не задано или не верно введено значение", {}},
        {"   ", 0, 100, "Не задано или не верно введено значение", {}},
        {"12a", 0, 100, "Не задано или не верно введено значение", {}},
        {"1,5", 0, 100, "Не задано или не верно введено значение", {}},
        {"5 ", 0, 100, "Не задано или не верно введено значение", {}},
        {" 5", 0, 100, nullptr, 5},
        {"1234567890123456789", -1e50, 1e50, nullptr, 1234567890123456789.0},
        {"2e50", -1e50, 1e50, "Значение '2e+50' выходит за рамки допустимого", 2e50},
        {"1e400", -1e50, 1e50, "Значение 'inf' выходит за рамки допустимого", HUGE_VAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        opened.clear();
        TRangeInputLine field({0, 0, 12, 1}, c.lo, c.hi);
        field.setText(c.text);
        const bool accepted = field.valid(cmCheckLimits);
        EXPECT_EQ(accepted, c.message == nullptr);
        EXPECT_EQ(messages(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(cp866::toUtf8(field.data), c.text) << "valid changes nothing";
        double slot = -7;
        field.getData(&slot);
        EXPECT_EQ(slot, c.stored.value_or(-7));
        EXPECT_TRUE(field.valid(cmOK)) << "only cmCheckLimits checks";
        EXPECT_EQ(cp866::toUtf8(checkFieldText(c.text, c.lo, c.hi).message),
                  c.message ? c.message : "")
            << "the rule without a view says the same";
    }
    clearFpFlags();
}

TEST_F(RangeInputLineTest, NaNIsRefusedAsOutOfLimitsWithoutRaisingAFlag) {
    TRangeInputLine field({0, 0, 12, 1}, -1e50, 1e50);
    field.setText("nan");
    clearFpFlags();
    EXPECT_FALSE(field.valid(cmCheckLimits));
    EXPECT_EQ(messages(), std::vector<std::string>{"Значение 'nan' выходит за рамки допустимого"});
    EXPECT_EQ(takeFpStatus(), FpStatus::ok) << "the next calculation must not fail for it";
}

TEST_F(RangeInputLineTest, DisplayOnlyFieldNeverStopsTheCheck) {
    TRangeInputLine field({0, 0, 12, 1}, 0, 1);
    field.options ^= ofSelectable;
    EXPECT_TRUE(field.valid(cmCheckLimits));
    EXPECT_TRUE(messages().empty());
}

TEST_F(RangeInputLineTest, SetDataShowsPercentGAndReadsBackAsShown) {
    struct Case {
        double value;
        const char* text;
    } const cases[] = {{1234567, "1.23457e+06"}, {0.5, "0.5"}, {1e50, "1e+50"},
                       {-1e-300, "-1e-300"},     {0, "0"},     {2.0 / 3.0, "0.666667"}};
    for (const Case& c : cases) {
        TRangeInputLine field({0, 0, 12, 1}, -1e50, 1e50);
        field.setText("abc");
        field.curPos = 2;
        double v = c.value;
        field.setData(&v);
        EXPECT_EQ(field.data, c.text);
        EXPECT_EQ(field.curPos, std::min<int>(2, static_cast<int>(field.data.size())))
            << "the cursor stays, within the text";
        double back = 0;
        field.getData(&back);
        EXPECT_EQ(back, std::strtod(c.text, nullptr));
    }
    clearFpFlags();
}

TEST_F(RangeInputLineTest, RussianNumericLocaleKeepsTheDecimalPoint) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    initLocale();
    unsetenv("LC_ALL");
    if (std::strcmp(std::setlocale(LC_CTYPE, nullptr), "ru_RU.UTF-8") != 0) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    }
    TRangeInputLine field({0, 0, 12, 1}, -1e50, 1e50);
    field.setText("1.5");
    double v = 0;
    field.getData(&v);
    EXPECT_EQ(v, 1.5);
    v = 2.25;
    field.setData(&v);
    EXPECT_EQ(field.data, "2.25");
    field.setText("1,5");
    EXPECT_FALSE(field.valid(cmCheckLimits));
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
