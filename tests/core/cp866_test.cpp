#include "core/cp866.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Cp866, EveryTextByteRoundTripsThroughUtf8) {
    for (int b = 0x20; b < 0x100; ++b) {
        if (b == 0x7F) continue;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(cp866::fromUtf8(cp866::toUtf8(byte)), byte) << std::hex << b;
    }
}

TEST(Cp866, BytesShowTheirPcGlyphs) {
    struct Row {
        unsigned char byte;
        const char* glyph;
    };
    const Row rows[] = {
        {0x01, "☺"}, {0x10, "►"}, {0x11, "◄"}, {0x7F, "⌂"}, {0x80, "А"},      {0x8F, "П"},
        {0x9F, "Я"}, {0xA0, "а"}, {0xAF, "п"}, {0xB0, "░"}, {0xB3, "│"},      {0xBA, "║"},
        {0xC4, "─"}, {0xC9, "╔"}, {0xCD, "═"}, {0xDB, "█"}, {0xDF, "▀"},      {0xE0, "р"},
        {0xEF, "я"}, {0xF0, "Ё"}, {0xF1, "ё"}, {0xFC, "№"}, {0xFF, "\u00A0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(cp866::toUtf8(std::string(1, static_cast<char>(row.byte))), row.glyph)
            << std::hex << int{row.byte};
    EXPECT_EQ(cp866::toUtf8("a\nb"), "a\nb");
}

// Each byte's UTF-8 as the character's encoder writes it, alone, in a text of
// every byte and appended to text there is.
TEST(Cp866, EveryByteConvertsToItsGlyphsUtf8) {
    std::string all, expected;
    for (int b = 0; b < 0x100; ++b) {
        std::string utf8;
        cp866::appendUtf8(utf8, b == '\n' ? U'\n' : cp866::kGlyphs[static_cast<std::size_t>(b)]);
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(cp866::toUtf8(byte), utf8) << std::hex << b;
        all += byte;
        expected += utf8;
    }
    const std::string mixed = all + "Расчет 6: F = 45.2, 45.0 м2\n"_cp + all;
    EXPECT_EQ(cp866::toUtf8(mixed), expected + "Расчет 6: F = 45.2, 45.0 м2\n" + expected);
    std::string out = "начало ";
    cp866::appendUtf8(out, std::string_view(all));
    EXPECT_EQ(out, "начало " + expected);
}

TEST(Cp866, LiteralsAreEncodedAtCompileTime) {
    const char* text = "Расчет"_cp;
    EXPECT_EQ(std::string(text), "\x90\xA0\xE1\xE7\xA5\xE2");
    EXPECT_EQ(std::strlen("Корпус 1"_cp), 8u);
}

TEST(Cp866, CharactersWithoutAByteAreDropped) {
    EXPECT_EQ(cp866::fromUtf8("a€b☺ c\xff"), "ab c");
    EXPECT_EQ(cp866::fromUtf8("Ёж"), "\xF0\xA6");
}

}  // namespace
