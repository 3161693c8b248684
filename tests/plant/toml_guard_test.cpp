#include "plant/toml_guard.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <array>
#include <string>

namespace {

struct TextCase {
    const char* name;
    std::string text;
    int line = 0, column = 0;  // 0: the text passes
    std::string reason;
};

const std::string kNonAscii = "non-ASCII character outside a string or comment";
const std::string kBackslash = "non-ASCII character after a backslash";
const std::string kDeep = "key with more than 16 dotted parts";

std::string dotted(int parts) {
    std::string key = "a";
    for (int i = 1; i < parts; ++i) key += ".a";
    return key;
}

TEST(PlantTextCheckTest, RefusesWhatTheParserMustNotSeeAndPassesTheRest) {
    const TextCase cases[] = {
        {"text in strings and comments", "# ы\nx = \"ы\" # ы\ny = 'ы'\nz = \"\"\"\nы\"\"\"\n", 0, 0,
         ""},
        {"a byte order mark", "\xEF\xBB\xBFx = 1\n", 0, 0, ""},
        {"a bare non-ASCII key", "[stage1]\nфамилия = 1\n", 2, 1, kNonAscii},
        {"an unclosed header", "[ы", 1, 2, kNonAscii},
        {"columns count characters", "x = \"ыы\" ы", 1, 10, kNonAscii},
        {"an escaped quote does not end a string", "x = \"a\\\"ы\"\n", 0, 0, ""},
        {"an escaped backslash does", "x = \"a\\\\\"ы\n", 1, 10, kNonAscii},
        {"a literal string has no escapes", "x = 'a\\' ы\n", 1, 10, kNonAscii},
        {"up to two quotes end a multi-line string's text", "x = \"\"\"a\"\"\"\"\" ы\n", 1, 15,
         kNonAscii},
        {"a quote inside a multi-line string", "x = '''a''ы'''\n", 0, 0, ""},
        {"a single-line string ends at the line's end", "x = \"a\nы\"\n", 2, 1, kNonAscii},
        {"a quote inside a number begins no string", "x = 1'ы'\n", 1, 7, kNonAscii},
        {"nor one inside a date", std::string("x = 0989-05-\0['b\0«07:30Z\n", 26), 1, 18,
         kNonAscii},
        {"nor one in what the parser reads ahead of a date", "x = 1979-05-27 1\n['ы']\n", 2, 3,
         kNonAscii},
        {"a key may begin with a digit", "5.'ы'.\"ы\" = 1\n", 0, 0, ""},
        {"and is no value", "5.\" \"ы = 1\n", 1, 6, kNonAscii},
        {"values in arrays and inline tables",
         "x = [1, 'ы', [2, \"ы\"]] # ы\ny = {a = 1, b = \"ы\", c = [3, 'ы']}\n"
         "z = [\n  1, # ы\n  \"ы\",\n]\nw = 1979-05-27 07:32:00 # ы\n",
         0, 0, ""},
        {"after a backslash", "x = \"\\ы\"\n", 1, 7, kBackslash},
        {"after a line-ending backslash", "x = \"\"\"a\\  \n  ы\"\"\"\n", 2, 3, kBackslash},
        {"16 dotted parts", "[" + dotted(16) + "]\n" + dotted(16) + " = 1\n", 0, 0, ""},
        {"17 in a header", "[" + dotted(17) + "]\n", 1, 33, kDeep},
        {"17 in a key, blanks and quotes included",
         "x = 1.5\n\"a\" . " + dotted(15) + " . 'a' = 1\n", 2, 37, kDeep},
        {"dots inside quotes are no parts", "\"" + dotted(40) + "\" = 1\n", 0, 0, ""},
        {"dots of values are counted apart", "x = [" + std::string(40, '1') + ".5, 1.5, 2.5]\n", 0,
         0, ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextFault fault;
        const bool passes = checkPlantText(c.text, fault);
        EXPECT_EQ(passes, c.line == 0);
        if (passes) continue;
        EXPECT_EQ(fault.line, c.line);
        EXPECT_EQ(fault.column, c.column);
        EXPECT_EQ(fault.reason, c.reason);
    }
}

TEST(PlantTextCheckTest, ModelsTheTomlReleaseInUse) {
    const std::array<int, 3> inUse{TOML_LIB_MAJOR, TOML_LIB_MINOR, TOML_LIB_PATCH};
    EXPECT_EQ(inUse, kModelledTomlVersion)
        << "toml++ is another release than the one the pre-check models: the guard's model of "
           "the parser's read-ahead (plant/toml_guard.cpp) must be reviewed for the new "
           "version, and kModelledTomlVersion set to it";
}

}  // namespace
