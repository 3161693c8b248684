#include "outputs/csv.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/number_text.h"

namespace {

TEST(Csv, QuotesOnlyFieldsThatNeedItAndDoublesTheirQuotes) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"", ""},
        {"ok", "ok"},
        {"47.0969", "47.0969"},
        {" padded ", " padded "},
        {"Расчет 6", "Расчет 6"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
    };
    for (const auto& c : cases) {
        std::string out;
        appendCsvField(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
    }
}

TEST(Csv, ARecordSeparatesItsFieldsByCommasAndEndsInCrLf) {
    const std::vector<std::string> fields{"20", "failed", "6", "a, b", ""};
    std::string out = "x\r\n";
    appendCsvRecord(out, fields);
    EXPECT_EQ(out, "x\r\n20,failed,6,\"a, b\",\r\n");
}

TEST(NumberText, IsTheShortestTextThatReadsBackAndNamesNonFiniteValues) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {10000, "10000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.3, "0.3"},
        {1e-5, "1e-05"},
        {-2.5, "-2.5"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortestText(c.value), c.text);
}

}  // namespace
