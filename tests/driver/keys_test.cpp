/*
 * Checks the mapping from a Latin character to its Alt and Ctrl key codes, including characters
 * that have none.
 */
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
    // Upper and lower case share a code. Digits have an Alt code but no Ctrl code, and punctuation
    // gives kbNoKey for both.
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

}  // namespace
