#include "tui/driver/keys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(Keys, AltAndCtrlCodesAreThePcCodes) {
    struct Row {
        char latin;
        std::uint16_t alt;
        std::uint16_t ctrl;
    };
    const Row rows[] = {
        {'x', kbAltX, kbCtrlX},  {'X', kbAltX, kbCtrlX}, {'a', kbAltA, kbCtrlA},
        {'c', kbAltC, kbCtrlC},  {'e', kbAltE, kbCtrlE}, {'p', kbAltP, kbCtrlP},
        {'r', kbAltR, kbCtrlR},  {'V', kbAltV, kbCtrlV}, {'y', kbAltY, kbCtrlY},
        {'z', kbAltZ, kbCtrlZ},  {'1', kbAlt1, kbNoKey}, {'7', kbAlt7, kbNoKey},
        {'9', kbAlt9, kbNoKey},  {'0', kbAlt0, kbNoKey}, {'-', kbNoKey, kbNoKey},
        {'@', kbNoKey, kbNoKey},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(altCodeOf(row.latin), row.alt) << row.latin;
        EXPECT_EQ(ctrlCodeOf(row.latin), row.ctrl) << row.latin;
    }
}

TEST(Keys, EveryAltCodeLeadsBackToItsKey) {
    for (char c : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        EXPECT_EQ(latinOfAltCode(altCodeOf(c)), c) << c;
        if (c >= 'A') {
            EXPECT_EQ(latinOfAltCode(altCodeOf(static_cast<char>(c - 'A' + 'a'))), c);
        }
    }
    for (int code : {0, 0x011B, 0x3B00, 0x1E01, 0x2D18})
        EXPECT_EQ(latinOfAltCode(static_cast<std::uint16_t>(code)), 0) << std::hex << code;
}

}  // namespace
