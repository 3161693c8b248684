#include "outputs/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
