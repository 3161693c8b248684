/*
 * Checks how text is broken into lines of a given width.
 */
#include "tui/static_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WrapText, BreaksAtWordsAndLineFeeds) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } const cases[] = {
        {"one two three", 7, {"one two", "three"}},
        {"one\ntwo", 20, {"one", "two"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"Не заданны : \n         Фамилия", 40, {"Не заданны : ", "         Фамилия"}},
        {"", 5, {}},
    };
    // The first text fills exactly 7 columns and drops the space at the break, while spaces around
    // a line feed are kept.
    for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, c.width), c.lines) << c.text;
}

}  // namespace
