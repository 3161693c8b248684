// The whole application on a memory terminal of any size down to 1x1, fed
// arbitrary key, mouse (presses without releases included), resize and
// timeout streams. After every event: a stage dialog once created is never
// replaced, the screen shown has the terminal's size and a shown cursor lies
// on it. After the stream: a release, ten Esc and Alt-X end the program
// (otherwise the memory terminal runs out of fallbacks and aborts).
#include <array>
#include <cstdint>
#include <cstring>

#include "app/evaporator_app.h"
#include "calculations.h"
#include "check.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "tui/driver/keys.h"
#include "tui/driver/memory_terminal.h"

namespace {

constexpr std::uint16_t kKeys[] = {
    kbEsc,   kbEnter, kbTab,   kbShiftTab, kbBack,  kbSpace, kbUp,    kbDown,  kbLeft,   kbRight,
    kbHome,  kbEnd,   kbPgUp,  kbPgDn,     kbIns,   kbDel,   kbF1,    kbF10,   kbCtrlF5, kbAlt1,
    kbAlt2,  kbAlt3,  kbAlt4,  kbAlt5,     kbAlt6,  kbAlt7,  kbAltP,  kbAltR,  kbCtrlA,  kbCtrlD,
    kbCtrlE, kbCtrlF, kbCtrlG, kbCtrlS,    kbCtrlV, kbCtrlX, kbCtrlY, kbCtrlT, kbCtrlQ,  kbCtrlK,
};
// What a user types into the numeric fields, and the rest of code page 866.
constexpr char kTyped[] = "0123456789.-+eE";

TPoint sizeFrom(std::uint8_t a, std::uint8_t b) { return {1 + a % 160, 1 + b % 60}; }

void pushEvent(MemoryTerminal& t, const std::uint8_t* op, TPoint size) {
    // Positions reach one cell beyond the screen on every side.
    const TPoint where{op[1] % (size.x + 2) - 1, op[2] % (size.y + 2) - 1};
    const std::uint64_t step = op[0] & 0x80 ? 100 : 1000;  // 100: clicks pair up
    switch (op[0] % 12) {
        case 0:
        case 1:
        case 2:
            t.pushKey(kKeys[op[1] % std::size(kKeys)]);
            break;
        case 3:
            t.pushKey(0, static_cast<std::uint8_t>(kTyped[op[1] % (sizeof kTyped - 1)]));
            break;
        case 4:
            t.pushKey(0, op[1]);
            break;
        case 5: {
            const auto code = static_cast<std::uint16_t>(op[1] << 8 | op[2]);
            if (code != kbAltX) t.pushKey(code);
            break;
        }
        case 6:
        case 7:
            t.pushMouseDown(where, op[0] & 0x40 ? mbRightButton : mbLeftButton, step);
            break;
        case 8:
            t.pushMouseUp(where, step);
            break;
        case 9:
            t.pushMouseMove(where, mbLeftButton, step);
            break;
        case 10:
            t.pushResize(sizeFrom(op[1], op[2]));
            break;
        default:
            t.pushTimeout();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpCalculations();
    if (size < 2 || size > 3 * 2000) return 0;
    clearFpFlags();
    stageContinue = 0;
    MemoryTerminal term(sizeFrom(data[0], data[1]));
    TEvaporatorApp app(term);

    std::array<TStageDialog*, 7> seen{};
    const auto check = [&app, &seen](const MemoryTerminal& t) {
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i]) FUZZ_CHECK(app.stageDialogs[i] == seen[i]);
            seen[i] = app.stageDialogs[i];
        }
        const std::vector<std::string> rows = t.rows();
        FUZZ_CHECK(static_cast<int>(rows.size()) == t.size().y);
        if (t.cursorShape() != CursorShape::hidden)
            FUZZ_CHECK(t.cursor().x >= 0 && t.cursor().y >= 0 && t.cursor().x < t.size().x &&
                       t.cursor().y < t.size().y);
    };
    TPoint screen = term.size();
    for (std::size_t i = 2; i + 3 <= size; i += 3) {
        pushEvent(term, data + i, screen);
        if (data[i] % 12 == 10) screen = sizeFrom(data[i + 1], data[i + 2]);
        term.pushCheck(check);
    }
    term.pushMouseUp({0, 0});
    for (int i = 0; i < 10; ++i) term.pushKey(kbEsc);
    term.pushKey(kbAltX);
    app.run();
    takeMathErrors();
    return 0;
}
