/*
 * Table-driven tests of decodeInput, which reads the front of a terminal's byte stream and reports
 * an event, a skip or an incomplete sequence, together with the number of bytes used. The flag
 * tells it whether the input is final: with false it may answer incomplete, with true it must
 * settle any non-empty input. Expected and actual results are both turned into text by describe,
 * so a failure prints readably, and a field that describe leaves out is not compared. The table
 * tests decode one sequence per row, while the stream tests loop, dropping the consumed bytes
 * before the next call.
 */
#include "tui/driver/input_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "tui/driver/keys.h"

namespace {

using Status = DecodeResult::Status;

// An event that is not evKeyDown is read through e.mouse, so this suits only key and mouse events.
// The modifiers are part of the text, which makes Ctrl+Up and plain Up compare as different.
std::string describe(const TEvent& e) {
    char buf[96];
    if (e.what == evKeyDown)
        std::snprintf(buf, sizeof buf, "key %04X char %02X mods %02X", e.keyDown.keyCode,
                      e.keyDown.charCode, e.keyDown.controlKeyState);
    else
        std::snprintf(buf, sizeof buf, "event %X at %d,%d buttons %X mods %02X", e.what,
                      e.mouse.where.x, e.mouse.where.y, e.mouse.buttons, e.mouse.controlKeyState);
    return buf;
}

// The event is printed only for Status::event, so the tables can leave it as {} for a skip or an
// incomplete result.
std::string describe(const DecodeResult& r) {
    switch (r.status) {
        case Status::incomplete:
            return "incomplete, " + std::to_string(r.consumed) + " consumed";
        case Status::skip:
            return "skip " + std::to_string(r.consumed);
        case Status::event:
            return describe(r.event) + ", " + std::to_string(r.consumed) + " consumed";
    }
    // Reached only if status holds a value outside the three cases; it also gives the function a
    // return value on that path.
    return "?";
}

// The byte count is given by hand because a final decode may use fewer bytes than it was offered.
DecodeResult keyResult(std::size_t consumed, std::uint16_t code, std::uint8_t ch = 0,
                       std::uint8_t mods = 0) {
    return {Status::event, consumed, TEvent::key(code, ch, mods)};
}

TEvent mouse(std::uint16_t what, TPoint where, std::uint8_t buttons, std::uint8_t mods = 0) {
    return TEvent::mouseEvent(what, where, buttons, mods);
}

// Decodes a whole input as the terminal does: an incomplete rest is decoded
// again as final, as after the escape delay.
std::vector<std::string> decodeAll(std::string_view bytes) {
    std::vector<std::string> events;
    while (!bytes.empty()) {
        // The first try is never final, so a sequence that is already complete resolves here and
        // only a cut-off rest takes the second call.
        DecodeResult r = decodeInput(bytes, false);
        if (r.status == Status::incomplete) r = decodeInput(bytes, true);
        // A count of zero would repeat this loop forever, and one past the end would make
        // remove_prefix undefined. The text pushed instead matches no expected event, so the
        // calling test fails rather than hangs.
        if (r.consumed == 0 || r.consumed > bytes.size()) {
            events.push_back("no progress: " + describe(r));
            break;
        }
        // Skipped bytes leave no trace in the result, but they are still removed below.
        if (r.status == Status::event) events.push_back(describe(r.event));
        bytes.remove_prefix(r.consumed);
    }
    return events;
}

// The terminal name only labels a failure; decodeInput never receives it, so the rows must be
// decodable without knowing the terminal.
struct KeyRow {
    const char* terminal;
    std::string_view bytes;
    TEvent expected;
};

// In these tables kbCtrlShift on its own marks Ctrl, so Ctrl and Shift held together need kbShift
// as well.
constexpr std::uint8_t kCtrlShiftMods = kbCtrlShift | kbShift;

// Modifier parameters are one plus a bit sum of Shift 1, Alt 2 and Ctrl 4, so the 6 in "\x1b[1;6C"
// is Ctrl with Shift. Mouse reports count cells from one and events from zero: 10;5 becomes {9,
// 4}. Button 34 is motion, 32, plus the right button, 2. X10 reports add 32 to each value, so '*'
// (42) is column 10 and '%' (37) is row 5. Digits after ESC are written as hex escapes because
// "\x1b1" would be read as one longer escape.
const KeyRow kKeyRows[] = {
    {"any", "a", TEvent::key(0, 'a')},
    {"any", "Z", TEvent::key(0, 'Z')},
    {"any", " ", TEvent::key(kbSpace, ' ')},
    {"any", "~", TEvent::key(0, '~')},
    {"UTF-8", "Ж", TEvent::key(0, 0x86)},
    {"UTF-8", "я", TEvent::key(0, 0xEF)},
    {"UTF-8", "ё", TEvent::key(0, 0xF1)},
    {"UTF-8", "№", TEvent::key(0, 0xFC)},
    {"xterm", "\r", TEvent::key(kbEnter)},
    {"linux console, pasted text", "\n", TEvent::key(kbEnter)},
    {"any", "\t", TEvent::key(kbTab)},
    {"xterm", "\x7f", TEvent::key(kbBack)},
    {"vt220", "\x08", TEvent::key(kbBack)},
    {"any", "\x01", TEvent::key(kbCtrlA, 0, kbCtrlShift)},
    {"any", "\x03", TEvent::key(kbCtrlC, 0, kbCtrlShift)},
    {"any", "\x19", TEvent::key(kbCtrlY, 0, kbCtrlShift)},
    {"any", "\x1a", TEvent::key(kbCtrlZ, 0, kbCtrlShift)},

    {"xterm", "\x1bx", TEvent::key(kbAltX, 0, kbAltShift)},
    {"xterm, Shift held", "\x1bX", TEvent::key(kbAltX, 0, kbAltShift)},
    {"xterm", "\x1bp", TEvent::key(kbAltP, 0, kbAltShift)},
    {"xterm", "\x1b\x31", TEvent::key(kbAlt1, 0, kbAltShift)},  // ESC 1
    {"xterm", "\x1b\x37", TEvent::key(kbAlt7, 0, kbAltShift)},  // ESC 7
    {"xterm", "\x1b\x30", TEvent::key(kbAlt0, 0, kbAltShift)},  // ESC 0
    {"xterm, Russian layout", "\x1bч", TEvent::key(kbAltX, 0, kbAltShift)},
    {"xterm, Russian layout", "\x1bЧ", TEvent::key(kbAltX, 0, kbAltShift)},
    {"xterm, Russian layout", "\x1bк", TEvent::key(kbAltR, 0, kbAltShift)},
    {"xterm, Russian layout", "\x1bз", TEvent::key(kbAltP, 0, kbAltShift)},
    {"xterm, Russian layout", "\x1bф", TEvent::key(kbAltA, 0, kbAltShift)},

    {"xterm", "\x1b[A", TEvent::key(kbUp)},
    {"xterm", "\x1b[B", TEvent::key(kbDown)},
    {"xterm", "\x1b[C", TEvent::key(kbRight)},
    {"xterm", "\x1b[D", TEvent::key(kbLeft)},
    {"xterm, cursor keys mode", "\x1bOA", TEvent::key(kbUp)},
    {"xterm, cursor keys mode", "\x1bOD", TEvent::key(kbLeft)},
    {"xterm", "\x1b[H", TEvent::key(kbHome)},
    {"xterm", "\x1b[F", TEvent::key(kbEnd)},
    {"xterm, cursor keys mode", "\x1bOH", TEvent::key(kbHome)},
    {"xterm, cursor keys mode", "\x1bOF", TEvent::key(kbEnd)},
    {"tmux, screen, linux console", "\x1b[1~", TEvent::key(kbHome)},
    {"tmux, screen, linux console", "\x1b[4~", TEvent::key(kbEnd)},
    {"rxvt", "\x1b[7~", TEvent::key(kbHome)},
    {"rxvt", "\x1b[8~", TEvent::key(kbEnd)},
    {"xterm", "\x1b[2~", TEvent::key(kbIns)},
    {"xterm", "\x1b[3~", TEvent::key(kbDel)},
    {"xterm", "\x1b[5~", TEvent::key(kbPgUp)},
    {"xterm", "\x1b[6~", TEvent::key(kbPgDn)},

    {"xterm, tmux", "\x1bOP", TEvent::key(kbF1)},
    {"xterm, tmux", "\x1bOQ", TEvent::key(kbF2)},
    {"xterm, tmux", "\x1bOR", TEvent::key(kbF3)},
    {"xterm, tmux", "\x1bOS", TEvent::key(kbF4)},
    {"rxvt", "\x1b[11~", TEvent::key(kbF1)},
    {"rxvt", "\x1b[14~", TEvent::key(kbF4)},
    {"linux console", "\x1b[[A", TEvent::key(kbF1)},
    {"linux console", "\x1b[[C", TEvent::key(kbF3)},
    {"linux console", "\x1b[[E", TEvent::key(kbF5)},
    {"xterm", "\x1b[15~", TEvent::key(kbF5)},
    {"xterm", "\x1b[17~", TEvent::key(kbF6)},
    {"xterm", "\x1b[18~", TEvent::key(kbF7)},
    {"xterm", "\x1b[19~", TEvent::key(kbF8)},
    {"xterm", "\x1b[20~", TEvent::key(kbF9)},
    {"xterm", "\x1b[21~", TEvent::key(kbF10)},
    {"xterm", "\x1b[23~", TEvent::key(kbF11)},
    {"xterm", "\x1b[24~", TEvent::key(kbF12)},

    {"xterm", "\x1b[1;5A", TEvent::key(kbUp, 0, kbCtrlShift)},
    {"xterm", "\x1b[1;2D", TEvent::key(kbLeft, 0, kbShift)},
    {"xterm", "\x1b[1;3H", TEvent::key(kbHome, 0, kbAltShift)},
    {"xterm", "\x1b[1;6C", TEvent::key(kbRight, 0, kCtrlShiftMods)},
    {"xterm", "\x1b[3;5~", TEvent::key(kbDel, 0, kbCtrlShift)},
    {"xterm", "\x1b[1;2P", TEvent::key(kbF1, 0, kbShift)},
    {"old xterm", "\x1bO5P", TEvent::key(kbF1, 0, kbCtrlShift)},
    {"xterm, tmux", "\x1b[15;5~", TEvent::key(kbCtrlF5, 0, kbCtrlShift)},
    {"rxvt", "\x1b[15^", TEvent::key(kbCtrlF5, 0, kbCtrlShift)},
    {"xterm", "\x1b[21;3~", TEvent::key(kbF10, 0, kbAltShift)},
    {"rxvt", "\x1b[a", TEvent::key(kbUp, 0, kbShift)},
    {"rxvt", "\x1bOd", TEvent::key(kbLeft, 0, kbCtrlShift)},
    {"rxvt", "\x1b[3$", TEvent::key(kbDel, 0, kbShift)},
    {"rxvt", "\x1b[2@", TEvent::key(kbIns, 0, kCtrlShiftMods)},
    {"xterm", "\x1b[Z", TEvent::key(kbShiftTab, 0, kbShift)},

    {"xterm SGR mouse", "\x1b[<0;10;5M", mouse(evMouseDown, {9, 4}, mbLeftButton)},
    {"xterm SGR mouse", "\x1b[<0;10;5m", mouse(evMouseUp, {9, 4}, 0)},
    {"xterm SGR mouse", "\x1b[<2;1;1M", mouse(evMouseDown, {0, 0}, mbRightButton)},
    {"xterm SGR mouse", "\x1b[<1;80;25M", mouse(evMouseDown, {79, 24}, mbMiddleButton)},
    {"xterm SGR mouse", "\x1b[<2;1;1m", mouse(evMouseUp, {0, 0}, 0)},
    {"xterm SGR mouse", "\x1b[<32;11;5M", mouse(evMouseMove, {10, 4}, mbLeftButton)},
    {"xterm SGR mouse", "\x1b[<34;3;3M", mouse(evMouseMove, {2, 2}, mbRightButton)},
    {"xterm SGR mouse", "\x1b[<4;1;1M", mouse(evMouseDown, {0, 0}, mbLeftButton, kbShift)},
    {"xterm SGR mouse", "\x1b[<8;1;1M", mouse(evMouseDown, {0, 0}, mbLeftButton, kbAltShift)},
    {"xterm SGR mouse", "\x1b[<16;1;1M", mouse(evMouseDown, {0, 0}, mbLeftButton, kbCtrlShift)},
    {"xterm X10 mouse", "\x1b[M *%", mouse(evMouseDown, {9, 4}, mbLeftButton)},
    {"xterm X10 mouse", "\x1b[M#*%", mouse(evMouseUp, {9, 4}, 0)},
};

TEST(InputDecoder, DecodesWhatEachTerminalSendsWithoutWaiting) {
    for (const KeyRow& row : kKeyRows) {
        // The whole row must be consumed; a shorter count would leave a tail to be decoded as
        // further keys.
        const DecodeResult expected{Status::event, row.bytes.size(), row.expected};
        EXPECT_EQ(describe(decodeInput(row.bytes, false)), describe(expected))
            << row.terminal << ": \"" << cp866::toUtf8(row.bytes) << '"';
    }
}

struct SkipRow {
    const char* what;
    std::string_view bytes;
};

// The NUL row gives its length explicitly, since a view made from the bare literal would stop at
// the NUL and be empty. "\xc1\x81" carries the bits of 0x41, 'A', in two bytes where one is
// enough, so it must not produce that key. Mouse button 35 is motion, 32, plus 3 for no button.
const SkipRow kSkipRows[] = {
    {"xterm wheel up", "\x1b[<64;10;5M"},
    {"xterm wheel down", "\x1b[<65;1;1M"},
    {"xterm motion without a button", "\x1b[<35;1;1M"},
    {"SGR mouse report with two numbers", "\x1b[<0;1M"},
    {"focus in", "\x1b[I"},
    {"bracketed paste start", "\x1b[200~"},
    {"unknown numbered key", "\x1b[99~"},
    {"device attributes reply", "\x1b[?1;2c"},
    {"keypad 5", "\x1b[E"},
    {"linux console, unknown", "\x1b[[Z"},
    {"SS3 keypad Enter", "\x1bOM"},
    {"euro sign, not in the code page", "€"},
    {"smiley, a control glyph", "☺"},
    {"C1 control", "\xc2\x85"},
    {"overlong 'A'", "\xc1\x81"},
    {"stray continuation byte", "\x80"},
    {"invalid byte", "\xff"},
    {"NUL (Ctrl-Space)", std::string_view("\0", 1)},
    {"Ctrl-backslash", "\x1c"},
    {"Alt with a punctuation key", "\x1b-"},
    {"Alt with a Cyrillic letter on a punctuation key", "\x1bж"},
    {"Alt with Enter", "\x1b\r"},
};

// Unknown sequences must be swallowed whole: if "\x1b[99~" were dropped without its last byte, the
// next call would report a typed '~'.
TEST(InputDecoder, ConsumesAndSkipsWhatCarriesNoKey) {
    for (const SkipRow& row : kSkipRows)
        EXPECT_EQ(describe(decodeInput(row.bytes, false)),
                  describe(DecodeResult{Status::skip, row.bytes.size(), {}}))
            << row.what;
}

struct PrefixRow {
    std::string_view bytes;
    DecodeResult resolved;  // once no more bytes come
};

// A lone ESC becomes the Esc key and ESC O becomes Alt+O, since both are also things a user can
// type. The other rows are cut-off sequences or UTF-8 characters and are dropped whole: "\x1b[1;5"
// is five bytes, so five are skipped.
const PrefixRow kPrefixRows[] = {
    {"\x1b", keyResult(1, kbEsc)},
    {"\x1b[", {Status::skip, 2, {}}},
    {"\x1bO", keyResult(2, kbAltO, 0, kbAltShift)},
    {"\x1b[1;5", {Status::skip, 5, {}}},
    {"\x1b[<0;10", {Status::skip, 7, {}}},
    {"\x1b[[", {Status::skip, 3, {}}},
    {"\x1b[M!", {Status::skip, 4, {}}},
    {"\xd0", {Status::skip, 1, {}}},
    {"\xe2\x82", {Status::skip, 2, {}}},
    {"\x1b\xd1", {Status::skip, 2, {}}},
};

TEST(InputDecoder, WaitsForTheRestOfASequenceUntilToldNoMoreComes) {
    for (const PrefixRow& row : kPrefixRows) {
        const std::string name = cp866::toUtf8(row.bytes);
        // Incomplete must consume nothing, so that the caller can offer the same bytes again with
        // more behind them.
        EXPECT_EQ(describe(decodeInput(row.bytes, false)),
                  describe(DecodeResult{Status::incomplete, 0, {}}))
            << name;
        EXPECT_EQ(describe(decodeInput(row.bytes, true)), describe(row.resolved)) << name;
    }
    // Empty input stays incomplete even when final, so a loop has to check for emptiness itself or
    // it would never end.
    EXPECT_EQ(decodeInput("", true).status, Status::incomplete);
}

TEST(InputDecoder, DecodesAStreamKeyByKey) {
    struct Row {
        std::string_view bytes;
        std::vector<TEvent> events;
    };
    // The expected keys are taken from the code page form, one byte per letter, while the row
    // below feeds the same word as UTF-8, two bytes per letter.
    const std::string_view russian = "Расчет"_cp;
    std::vector<TEvent> russianKeys;
    for (char c : russian) russianKeys.push_back(TEvent::key(0, static_cast<std::uint8_t>(c)));
    // Bytes that break off a sequence must survive it: in "\x1b[1;5\x03" the unfinished part gives
    // no event and Ctrl-C still arrives. In "\xd0\xd0\xb0" the first lead byte is dropped, and the
    // remaining pair is the Cyrillic а, 0xA0 in the code page.
    const Row rows[] = {
        {"ab", {TEvent::key(0, 'a'), TEvent::key(0, 'b')}},
        {"Расчет", russianKeys},
        {"\x1b\x1b", {TEvent::key(kbEsc), TEvent::key(kbEsc)}},
        {"\x1b[A\x1b[B", {TEvent::key(kbUp), TEvent::key(kbDown)}},
        {"x\x1bx", {TEvent::key(0, 'x'), TEvent::key(kbAltX, 0, kbAltShift)}},
        {"\x1b[1;5\x03", {TEvent::key(kbCtrlC, 0, kbCtrlShift)}},
        {"\x1b[<0;5;5M\x1b[<0;5;5m",
         {mouse(evMouseDown, {4, 4}, mbLeftButton), mouse(evMouseUp, {4, 4}, 0)}},
        {"\xd0\xd0\xb0", {TEvent::key(0, 0xA0)}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> expected;
        for (const TEvent& e : row.events) expected.push_back(describe(e));
        EXPECT_EQ(decodeAll(row.bytes), expected) << cp866::toUtf8(row.bytes);
    }
}

TEST(InputDecoder, GarbageAlwaysMakesProgress) {
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(866);
    // Mostly bytes that start, continue or end sequences, so random strings reach deep into the
    // parser. The NUL is appended separately because the literal would end at it.
    const std::string alphabet = std::string("\x1b[O<;~M0123456789mA\x80\xd0\xff\x03 ") + '\0';
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 40);
    // Extreme parameters: a huge number with no final byte, thousands of empty parameters, and
    // coordinates too large for 32 bits.
    std::vector<std::string> inputs = {"\x1b[" + std::string(100000, '9'),
                                       "\x1b[<" + std::string(20000, ';') + "M",
                                       "\x1b[<99999999999;99999999999;1M"};
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        for (int n = length(random); n > 0; --n) s += alphabet[pick(random)];
        inputs.push_back(s);
    }
    for (const std::string& s : inputs) {
        std::string_view rest = s;
        std::size_t steps = 0;
        // Each step must use at least one byte, so more steps than bytes means the decoder is
        // stuck; the bound ends the loop in that case.
        while (!rest.empty() && steps <= s.size()) {
            DecodeResult r = decodeInput(rest, false);
            if (r.status == Status::incomplete) r = decodeInput(rest, true);
            // The ASSERT forms leave the test at once, so remove_prefix below never gets a count
            // that is out of range.
            ASSERT_NE(r.status, Status::incomplete) << cp866::toUtf8(s);
            ASSERT_GE(r.consumed, 1u) << cp866::toUtf8(s);
            ASSERT_LE(r.consumed, rest.size()) << cp866::toUtf8(s);
            rest.remove_prefix(r.consumed);
            ++steps;
        }
        ASSERT_TRUE(rest.empty());
    }
}

}  // namespace
