#pragma once

#include <cstdint>

#include "core/geometry.h"

enum : std::uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evCommand = 0x0100,
    evBroadcast = 0x0200,
    // Reported by the terminal when its size changed; the program lays the
    // screen out again and never passes it on to views.
    evScreenResized = 0x1000,

    evMouse = 0x000F,
    evKeyboard = 0x0010,
    evMessage = 0xFF00,
};

// Mouse buttons.
enum : std::uint8_t {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
    mbMiddleButton = 0x04,
};

struct MouseEvent {
    TPoint where;              // screen coordinates
    std::uint8_t buttons = 0;  // buttons held after the event (0 on a release)
    bool doubleClick = false;
    std::uint8_t controlKeyState = 0;
};

struct KeyDownEvent {
    std::uint16_t keyCode = 0;
    std::uint8_t charCode = 0;  // code page 866 byte of a printable key, else 0
    std::uint8_t controlKeyState = 0;
};

struct MessageEvent {
    std::uint16_t command = 0;
    void* infoPtr = nullptr;
};

struct TEvent {
    std::uint16_t what = evNothing;
    MouseEvent mouse;
    KeyDownEvent keyDown;
    MessageEvent message;

    static TEvent key(std::uint16_t code, std::uint8_t ch = 0, std::uint8_t mods = 0) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown = {code, ch, mods};
        return e;
    }
    static TEvent command(std::uint16_t cmd, void* info = nullptr) {
        TEvent e;
        e.what = evCommand;
        e.message = {cmd, info};
        return e;
    }
    static TEvent mouseEvent(std::uint16_t what, TPoint where, std::uint8_t buttons,
                             std::uint8_t mods = 0) {
        TEvent e;
        e.what = what;
        e.mouse = {where, buttons, false, mods};
        return e;
    }
};
