#include "core/echoed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EchoedTextTest, ControlCharactersAndMalformedBytesAreEscapedAndLongInputIsCut) {
    const struct {
        std::string input, shown;
    } cases[] = {
        {"stage1 Иванов", "stage1 Иванов"},
        {"a\x1b[2Jb\nc\td\re\x7f", "a\\x1b[2Jb\\nc\\td\\re\\x7f"},
        {"\xC2\x85 and \xC2\x9B", "\\u0085 and \\u009b"},
        {"\xFF\xD0 \xC0\x80 \xED\xA0\x80", "\\xff\\xd0 \\xc0\\x80 \\xed\\xa0\\x80"},
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(81, 'x'), std::string(80, 'x') + "…"},
        {std::string(40, 'x') + std::string(10 * 1024 * 1024, '\x01'), std::string(40, 'x') +
                                                                           [] {
                                                                               std::string s;
                                                                               for (int i = 0;
                                                                                    i < 10; ++i)
                                                                                   s += "\\x01";
                                                                               return s;
                                                                           }() +
                                                                           "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(echoedText(c.input), c.shown);
    std::string cyrillic;
    for (int i = 0; i < 100; ++i) cyrillic += "ы";
    std::string cut;
    for (int i = 0; i < 80; ++i) cut += "ы";
    EXPECT_EQ(echoedText(cyrillic), cut + "…") << "characters, not bytes";
}

}  // namespace
