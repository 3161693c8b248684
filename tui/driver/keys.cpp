/*
 * Builds Alt and Ctrl key codes from a Latin character, with the scan code in the high byte.
 */
#include "tui/driver/keys.h"

namespace {

// PC scan codes of the letter keys A..Z.
constexpr std::uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                          0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                          0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

int letterIndex(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
}

}  // namespace

std::uint16_t altCodeOf(char latin) {
    // Relies on consecutive scan codes: '3' gives 0x7800 + 0x0200 = kbAlt3. The digit '0' comes
    // after '9' on the keyboard, so it is handled apart.
    if (latin >= '1' && latin <= '9')
        return static_cast<std::uint16_t>(kbAlt1 + ((latin - '1') << 8));
    if (latin == '0') return kbAlt0;
    const int i = letterIndex(latin);
    if (i < 0) return kbNoKey;
    return static_cast<std::uint16_t>(kLetterScan[i] << 8);
}

std::uint16_t ctrlCodeOf(char latin) {
    const int i = letterIndex(latin);
    if (i < 0) return kbNoKey;
    // The low byte is the control character: 'c' has index 2, giving 0x2E03, which is kbCtrlC.
    return static_cast<std::uint16_t>(kLetterScan[i] << 8 | (i + 1));
}
