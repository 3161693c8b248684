#include "core/numeric_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "core/number_text.h"

namespace {

const char* const kNotANumber = "Не задано или не верно введено значение";

std::string message(const Outcome& o) { return cp866::toUtf8(o.message); }

TEST(NumericFieldTest, TextRulesGiveTheFieldsMessages) {
    struct Case {
        const char* text;
        double lo, hi;
        const char* message;  // nullptr: accepted
    } const cases[] = {
        {"5", 0, 100, nullptr},
        {"100", 0, 100, nullptr},
        {"101", 0, 100, "Значение '101' выходит за рамки допустимого"},
        {"-0.5", 0, 1e50, "Значение '-0.5' выходит за рамки допустимого"},
        {"", 0, 100, kNotANumber},
        {"   ", 0, 100, kNotANumber},
        {"1,5", 0, 100, kNotANumber},
        {"5 ", 0, 100, kNotANumber},
        {" 5", 0, 100, nullptr},
        {"nan", -1e50, 1e50, "Значение 'nan' выходит за рамки допустимого"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Outcome o = checkFieldText(c.text, c.lo, c.hi);
        EXPECT_EQ(o.kind, c.message ? Outcome::Kind::error : Outcome::Kind::ok);
        EXPECT_EQ(message(o), c.message ? c.message : "");
    }
}

TEST(NumericFieldTest, ParseLeavesTheValueAloneWhenTheTextDoesNotConvert) {
    double v = -7;
    EXPECT_FALSE(parseFieldText("12a", v));
    EXPECT_EQ(v, -7);
    EXPECT_TRUE(parseFieldText("1e-3", v));
    EXPECT_EQ(v, 0.001);
}

// Every text converts as strtod converts the whole of it: the same number,
// bit for bit, and the same counted flags. Edge texts of the plain decimals
// converted without strtod and of those just beyond them, then the texts the
// program types (six digits), shortest texts and random digit strings.
TEST(NumericFieldTest, TextsConvertAsStrtodConvertsThem) {
    const auto byStrtod = [](const char* text, double& value) {
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        if (end == text || *end != '\0') return false;
        value = v;
        return true;
    };
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "+0",
                                      "0.0",
                                      "-0.000",
                                      "000123",
                                      "0.000123",
                                      ".5",
                                      "5.",
                                      "-.5e1",
                                      "+3",
                                      "1e22",
                                      "1e23",
                                      "1e-22",
                                      "1e-23",
                                      "123456789012345",
                                      "1234567890123456",
                                      "999999999999999e7",
                                      "0.1",
                                      "0.3",
                                      "2.675",
                                      "1.7976931348623157e308",
                                      "4.9e-324",
                                      "9007199254740993",
                                      "1e",
                                      "1e+",
                                      "e5",
                                      ".",
                                      "-",
                                      "",
                                      " 1",
                                      "1 ",
                                      "--1",
                                      "+-1",
                                      "0x10",
                                      "inf",
                                      "nan",
                                      "1.2.3",
                                      "1e5.5",
                                      "1,5",
                                      "12a",
                                      "00000000000000000001",
                                      "1e0000000000005",
                                      "0e999",
                                      "1E5",
                                      "1e+05",
                                      "2149000",
                                      "0.00035",
                                      "6666.67",
                                      "2.0881e+06",
                                      "1e-05"};
    std::mt19937_64 random(31122026);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        texts.push_back(shortestText(v));
        texts.push_back(numberText(v));
        const double scaled = static_cast<double>(random() % 1000000000) *
                              std::pow(10.0, static_cast<int>(random() % 50) - 25);
        texts.push_back(shortestText(scaled));
        texts.push_back(numberText(scaled));
        std::string digits = std::to_string(random() % 10000000000000000ULL);
        digits.insert(random() % (digits.size() + 1), ".");
        texts.push_back(digits + "e" + std::to_string(static_cast<int>(random() % 60) - 30));
    }
    int wrong = 0;
    for (const std::string& text : texts) {
        double expected = -7, got = -7;
        clearFpFlags();
        const bool expectedConverts = byStrtod(text.c_str(), expected);
        const int expectedFlags = std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT);
        clearFpFlags();
        const bool converts = parseFieldText(text.c_str(), got);
        const int flags = std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT);
        if ((converts != expectedConverts ||
             std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(expected) ||
             flags != expectedFlags) &&
            ++wrong <= 10)
            ADD_FAILURE() << "'" << text << "': " << got << ", not " << expected;
    }
    clearFpFlags();
    EXPECT_EQ(wrong, 0);
}

TEST(NumericFieldTest, ValueLimitsAreInclusiveAndTheUpperOneShowsFirst) {
    EXPECT_TRUE(checkFieldValue(0, 0, 1).isOk());
    EXPECT_TRUE(checkFieldValue(1, 0, 1).isOk());
    EXPECT_EQ(message(checkFieldValue(1234567, 0, 1)),
              "Значение '1.23457e+06' выходит за рамки допустимого");
    EXPECT_FALSE(checkFieldValue(std::numeric_limits<double>::quiet_NaN(), 0, 1).isOk());
    EXPECT_FALSE(checkFieldValue(-HUGE_VAL, -1e50, 1e50).isOk());
}

// Three input fields, then a display-only one with tight limits.
const DialogItem kItems[] = {
    numericField("a", {0, 0, 5, 1}, {}, nullptr, 0, 10),
    numericField("b", {0, 1, 5, 2}, {}, nullptr, 0, 10),
    staticText({0, 2, 5, 3}, "x"),
    numericField("b", {0, 3, 5, 4}, {}, nullptr, -5, 5),
    resultField("c", {0, 4, 5, 5}, {}, nullptr),
};
const DialogLayout kLayout{{0, 0, 10, 10}, "t", kItems};

TEST(NumericFieldTest, FieldTextsRefuseWithTheLastWrongFieldAsTheDialogDoes) {
    struct Case {
        FieldTexts texts;
        const char* message;
    } const cases[] = {
        {{"1", "2", "3", "1e300"}, nullptr},
        {{"11", "2", "3", "0"}, "Значение '11' выходит за рамки допустимого"},
        {{"11", "12", "3", "0"}, "Значение '12' выходит за рамки допустимого"},
        {{"11", "12", "-6", "0"}, "Значение '-6' выходит за рамки допустимого"},
        {{"-1", "2", "3", "0"}, "Значение '-1' выходит за рамки допустимого"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "ok");
        const Outcome o = checkFieldTexts(kLayout, convertFieldTexts(kLayout, c.texts));
        EXPECT_EQ(o.isOk(), c.message == nullptr);
        EXPECT_EQ(message(o), c.message ? c.message : "");
    }
}

// The flags the floating-point check counts.
int countedFlags() { return std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT); }

TEST(NumericFieldTest, KeptConversionsGiveTheNumbersAndFlagsOfConvertingAgain) {
    std::feclearexcept(FE_ALL_EXCEPT);  // whatever a test run before left
    std::feraiseexcept(FE_OVERFLOW);
    const KeptConversions kept = keepConversions(kLayout, {"1", "1e-310", "x", ""});
    EXPECT_EQ(countedFlags(), FE_OVERFLOW | FE_UNDERFLOW) << "the flags found stay";
    const FieldTexts cases[] = {
        {"1", "1e-310", "x", ""},  // every text kept: the underflow raised again
        {"1", "2", "x", ""},       // the underflowing text changed
        {"3", "1e-310", "4", ""},  // kept and new texts
        {"1e-320", "2", "x", ""},  // a new text's own underflow
    };
    for (const FieldTexts& texts : cases) {
        SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2]);
        clearFpFlags();
        const FieldValues converted = convertFieldTexts(kLayout, texts);
        const int flags = countedFlags();
        clearFpFlags();
        const FieldValues fromKept = convertFieldTexts(kLayout, texts, kept);
        EXPECT_EQ(countedFlags(), flags);
        ASSERT_EQ(fromKept.size(), converted.size());
        for (std::size_t i = 0; i < converted.size(); ++i) {
            EXPECT_EQ(fromKept[i].converts, converted[i].converts) << i;
            EXPECT_EQ(fromKept[i].value, converted[i].value) << i;
        }
    }
    clearFpFlags();
}

}  // namespace
