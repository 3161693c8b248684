#pragma once

#include <cstdint>

// Key codes in the classic PC form: scan code in the high byte, character in
// the low byte. Printable characters arrive with keyCode 0 and the code page
// 866 byte in charCode.
enum : std::uint16_t {
    kbNoKey = 0x0000,
    kbEsc = 0x011B,
    kbBack = 0x0E08,
    kbTab = 0x0F09,
    kbShiftTab = 0x0F00,
    kbEnter = 0x1C0D,
    kbSpace = 0x3920,

    kbUp = 0x4800,
    kbDown = 0x5000,
    kbLeft = 0x4B00,
    kbRight = 0x4D00,
    kbHome = 0x4700,
    kbEnd = 0x4F00,
    kbPgUp = 0x4900,
    kbPgDn = 0x5100,
    kbIns = 0x5200,
    kbDel = 0x5300,

    kbF1 = 0x3B00,
    kbF2 = 0x3C00,
    kbF3 = 0x3D00,
    kbF4 = 0x3E00,
    kbF5 = 0x3F00,
    kbF6 = 0x4000,
    kbF7 = 0x4100,
    kbF8 = 0x4200,
    kbF9 = 0x4300,
    kbF10 = 0x4400,
    kbF11 = 0x8500,
    kbF12 = 0x8600,
    kbCtrlF5 = 0x6200,

    kbAlt1 = 0x7800,
    kbAlt2 = 0x7900,
    kbAlt3 = 0x7A00,
    kbAlt4 = 0x7B00,
    kbAlt5 = 0x7C00,
    kbAlt6 = 0x7D00,
    kbAlt7 = 0x7E00,
    kbAlt8 = 0x7F00,
    kbAlt9 = 0x8000,
    kbAlt0 = 0x8100,

    kbAltQ = 0x1000,
    kbAltW = 0x1100,
    kbAltE = 0x1200,
    kbAltR = 0x1300,
    kbAltT = 0x1400,
    kbAltY = 0x1500,
    kbAltU = 0x1600,
    kbAltI = 0x1700,
    kbAltO = 0x1800,
    kbAltP = 0x1900,
    kbAltA = 0x1E00,
    kbAltS = 0x1F00,
    kbAltD = 0x2000,
    kbAltF = 0x2100,
    kbAltG = 0x2200,
    kbAltH = 0x2300,
    kbAltJ = 0x2400,
    kbAltK = 0x2500,
    kbAltL = 0x2600,
    kbAltZ = 0x2C00,
    kbAltX = 0x2D00,
    kbAltC = 0x2E00,
    kbAltV = 0x2F00,
    kbAltB = 0x3000,
    kbAltN = 0x3100,
    kbAltM = 0x3200,

    // Ctrl-H, Ctrl-I, Ctrl-J and Ctrl-M arrive as kbBack, kbTab and kbEnter.
    kbCtrlA = 0x1E01,
    kbCtrlB = 0x3002,
    kbCtrlC = 0x2E03,
    kbCtrlD = 0x2004,
    kbCtrlE = 0x1205,
    kbCtrlF = 0x2106,
    kbCtrlG = 0x2207,
    kbCtrlK = 0x250B,
    kbCtrlL = 0x260C,
    kbCtrlN = 0x310E,
    kbCtrlO = 0x180F,
    kbCtrlP = 0x1910,
    kbCtrlQ = 0x1011,
    kbCtrlR = 0x1312,
    kbCtrlS = 0x1F13,
    kbCtrlT = 0x1414,
    kbCtrlU = 0x1615,
    kbCtrlV = 0x2F16,
    kbCtrlW = 0x1117,
    kbCtrlX = 0x2D18,
    kbCtrlY = 0x1519,
    kbCtrlZ = 0x2C1A,
};

// Modifier bits of KeyDownEvent::controlKeyState.
enum : std::uint8_t {
    kbShift = 0x01,
    kbCtrlShift = 0x04,
    kbAltShift = 0x08,
};

// The Alt key code of a Latin letter (either case) or digit, or kbNoKey.
std::uint16_t altCodeOf(char latin);
// The key code of Ctrl with a Latin letter (either case), or kbNoKey.
std::uint16_t ctrlCodeOf(char latin);
