#include "tui/driver/input_decoder.h"

#include <algorithm>
#include <array>

#include "core/cp866.h"
#include "tui/driver/keys.h"

namespace {

using Status = DecodeResult::Status;

// Longer control sequences are garbage.
constexpr std::size_t kMaxSequence = 64;
constexpr int kMaxParameter = 99999;

DecodeResult event(std::size_t consumed, const TEvent& e) { return {Status::event, consumed, e}; }
DecodeResult skip(std::size_t consumed) { return {Status::skip, consumed, {}}; }
DecodeResult incomplete() { return {Status::incomplete, 0, {}}; }
// Bytes that end before a sequence does: wait for more, or drop them all.
DecodeResult unfinished(std::string_view s, bool final) {
    return final ? skip(s.size()) : incomplete();
}

DecodeResult key(std::size_t consumed, std::uint16_t code, std::uint8_t mods = 0) {
    return event(consumed, TEvent::key(code, 0, mods));
}

DecodeResult controlKey(unsigned char b) {
    switch (b) {
        case 0x0D:
        case 0x0A:
            return key(1, kbEnter);
        case 0x09:
            return key(1, kbTab);
        case 0x08:
        case 0x7F:
            return key(1, kbBack);
        default:
            if (b >= 0x01 && b <= 0x1A)
                return key(1, ctrlCodeOf(static_cast<char>('A' + b - 1)), kbCtrlShift);
            return skip(1);
    }
}

struct Utf8Char {
    Status status;  // event: a character; skip: a malformed sequence
    std::size_t length;
    char32_t code;
};

Utf8Char readUtf8(std::string_view s, bool final) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    const std::size_t length = b0 < 0x80             ? 1
                               : (b0 & 0xE0) == 0xC0 ? 2
                               : (b0 & 0xF0) == 0xE0 ? 3
                               : (b0 & 0xF8) == 0xF0 ? 4
                                                     : 0;
    if (length == 0) return {Status::skip, 1, 0};
    for (std::size_t k = 1; k < std::min(length, s.size()); ++k)
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return {Status::skip, 1, 0};
    if (s.size() < length)
        return final ? Utf8Char{Status::skip, s.size(), 0} : Utf8Char{Status::incomplete, 0, 0};
    std::size_t i = 0;
    const char32_t code = cp866::decodeUtf8(s, i);
    return {Status::event, length, code};
}

DecodeResult typedKey(const Utf8Char& ch) {
    if (ch.code == U' ') return event(1, TEvent::key(kbSpace, ' '));
    const int b = cp866::fromUnicode(ch.code);
    // Characters outside the code page and overlong forms of ASCII are dropped.
    if (b < 0 || (ch.length > 1 && b < 0x80)) return skip(ch.length);
    return event(ch.length, TEvent::key(0, static_cast<std::uint8_t>(b)));
}

// The Latin key a character is typed with: itself for ASCII, the key in the
// same place on the Russian layout for a Cyrillic letter, else 0.
char latinKey(char32_t c) {
    constexpr std::string_view kRussianLayout = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";  // А..Я
    static_assert(kRussianLayout.size() == 32);
    if (c >= U'а' && c <= U'я') c -= U'а' - U'А';
    if (c >= U'А' && c <= U'Я') return kRussianLayout[c - U'А'];
    return c < 0x80 ? static_cast<char>(c) : 0;
}

// ESC followed by a character: Alt with a letter or digit.
DecodeResult altKey(std::string_view s, bool final) {
    const Utf8Char ch = readUtf8(s.substr(1), final);
    if (ch.status == Status::incomplete) return incomplete();
    const std::uint16_t code =
        ch.status == Status::event ? altCodeOf(latinKey(ch.code)) : std::uint16_t{kbNoKey};
    return code == kbNoKey ? skip(1 + ch.length) : key(1 + ch.length, code, kbAltShift);
}

// CSI or SS3: ESC [ or ESC O, an optional private marker, numeric parameters
// separated by ';', a final byte.
struct Sequence {
    char intro = 0;
    char marker = 0;
    std::array<int, 3> params{};
    std::size_t count = 0;
    char final = 0;
    std::size_t length = 0;
};

// Returns event and fills seq for a complete sequence at the start of s;
// otherwise skip or incomplete, with the bytes to consume.
Status parseSequence(std::string_view s, bool final, Sequence& seq, std::size_t& consumed) {
    seq.intro = s[1];
    std::size_t i = 2;
    if (i < s.size() && s[i] >= '<' && s[i] <= '?') seq.marker = s[i++];
    for (; i < s.size() && i < kMaxSequence; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            seq.count = std::max<std::size_t>(seq.count, 1);
            if (seq.count <= seq.params.size()) {
                int& p = seq.params[seq.count - 1];
                p = std::min(p * 10 + (c - '0'), kMaxParameter);
            }
        } else if (c == ';') {
            seq.count = std::max<std::size_t>(seq.count, 1) + 1;
        } else if ((c >= 0x40 && c <= 0x7E) || c == '$') {  // rxvt ends Shift keys with '$'
            seq.final = c;
            seq.length = i + 1;
            return Status::event;
        } else if (c < 0x20 || c > 0x7E) {
            consumed = i;  // broken off by a byte that cannot be inside a sequence
            return Status::skip;
        }
    }
    if (i == kMaxSequence) {
        consumed = i;
        return Status::skip;
    }
    consumed = final ? s.size() : 0;
    return final ? Status::skip : Status::incomplete;
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
std::uint8_t modifiers(int parameter) {
    if (parameter <= 1) return 0;
    const int m = parameter - 1;
    return static_cast<std::uint8_t>((m & 1 ? kbShift : 0) | (m & 2 ? kbAltShift : 0) |
                                     (m & 4 ? kbCtrlShift : 0));
}

// The key of CSI 1;N x or SS3 x.
std::uint16_t letterKey(char c) {
    constexpr std::string_view kLetters = "ABCDHFPQRS";
    constexpr std::uint16_t kKeys[] = {kbUp,  kbDown, kbRight, kbLeft, kbHome,
                                       kbEnd, kbF1,   kbF2,    kbF3,   kbF4};
    const std::size_t i = kLetters.find(c);
    return i == std::string_view::npos ? std::uint16_t{kbNoKey} : kKeys[i];
}

// The key of CSI n ~ (or rxvt's n ^, n $, n @).
std::uint16_t numberedKey(int n) {
    constexpr std::uint16_t kKeys[] = {kbNoKey, kbHome,  kbIns,   kbDel,   kbEnd, kbPgUp, kbPgDn,
                                       kbHome,  kbEnd,   kbNoKey, kbNoKey, kbF1,  kbF2,   kbF3,
                                       kbF4,    kbF5,    kbNoKey, kbF6,    kbF7,  kbF8,   kbF9,
                                       kbF10,   kbNoKey, kbF11,   kbF12};
    return n >= 0 && n < static_cast<int>(std::size(kKeys)) ? kKeys[n] : std::uint16_t{kbNoKey};
}

DecodeResult keySequence(const Sequence& q) {
    std::uint16_t code = kbNoKey;
    std::uint8_t mods = 0;
    switch (q.final) {
        case '~':
            code = numberedKey(q.params[0]);
            mods = modifiers(q.params[1]);
            break;
        case '^':
            code = numberedKey(q.params[0]);
            mods = kbCtrlShift;
            break;
        case '$':
            code = numberedKey(q.params[0]);
            mods = kbShift;
            break;
        case '@':
            code = numberedKey(q.params[0]);
            mods = kbCtrlShift | kbShift;
            break;
        case 'Z':
            code = kbShiftTab;
            mods = kbShift;
            break;
        case 'a':
        case 'b':
        case 'c':
        case 'd':  // rxvt: Shift (CSI) or Ctrl (SS3) arrows
            code = letterKey(static_cast<char>(q.final - 'a' + 'A'));
            mods = q.intro == '[' ? kbShift : kbCtrlShift;
            break;
        default:  // CSI 1;N x, or SS3 N x from older terminals
            code = letterKey(q.final);
            mods = modifiers(q.intro == '[' ? q.params[1] : q.params[0]);
    }
    if (code == kbF5 && (mods & kbCtrlShift)) code = kbCtrlF5;
    return code == kbNoKey ? skip(q.length) : key(q.length, code, mods);
}

// A mouse report: button byte b as xterm sends it, 1-based position.
DecodeResult mouseReport(int b, int x, int y, bool release, std::size_t consumed) {
    if (b & (64 | 128)) return skip(consumed);  // wheel and extra buttons
    constexpr std::uint8_t kButtons[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    const std::uint8_t button = kButtons[b & 3];
    const auto mods = static_cast<std::uint8_t>((b & 4 ? kbShift : 0) | (b & 8 ? kbAltShift : 0) |
                                                (b & 16 ? kbCtrlShift : 0));
    const TPoint where{std::max(x - 1, 0), std::max(y - 1, 0)};
    if (b & 32)
        return button ? event(consumed, TEvent::mouseEvent(evMouseMove, where, button, mods))
                      : skip(consumed);
    if (release || !button) return event(consumed, TEvent::mouseEvent(evMouseUp, where, 0, mods));
    return event(consumed, TEvent::mouseEvent(evMouseDown, where, button, mods));
}

DecodeResult controlSequence(std::string_view s, bool final) {
    if (s.size() >= 3 && s[1] == '[' && s[2] == '[') {  // Linux console F1..F5: CSI [ A..E
        if (s.size() == 3) return unfinished(s, final);
        if (s[3] < 0x40 || s[3] > 0x7E) return skip(3);
        return s[3] >= 'A' && s[3] <= 'E'
                   ? key(4, static_cast<std::uint16_t>(kbF1 + ((s[3] - 'A') << 8)))
                   : skip(4);
    }
    Sequence q;
    std::size_t consumed = 0;
    const Status status = parseSequence(s, final, q, consumed);
    if (status != Status::event) return {status, consumed, {}};
    if (q.marker == '<')  // SGR mouse: CSI < b ; x ; y M, or m for a release
        return q.count == 3 && (q.final == 'M' || q.final == 'm')
                   ? mouseReport(q.params[0], q.params[1], q.params[2], q.final == 'm', q.length)
                   : skip(q.length);
    if (q.marker) return skip(q.length);
    if (q.intro == '[' && q.final == 'M' && q.count == 0) {  // X10 mouse: CSI M and three bytes
        if (s.size() < q.length + 3) return unfinished(s, final);
        const auto at = [&](std::size_t k) {
            return static_cast<unsigned char>(s[q.length + k]) - 32;
        };
        return mouseReport(at(0), at(1), at(2), false, q.length + 3);
    }
    return keySequence(q);
}

DecodeResult escape(std::string_view s, bool final) {
    if (s.size() == 1) return final ? key(1, kbEsc) : incomplete();
    switch (s[1]) {
        case '\x1B':
            return key(1, kbEsc);
        case 'O':  // SS3, or Alt-O on its own
            if (s.size() == 2) return final ? key(2, kbAltO, kbAltShift) : incomplete();
            return controlSequence(s, final);
        case '[':
            return controlSequence(s, final);
        default:
            return altKey(s, final);
    }
}

}  // namespace

DecodeResult decodeInput(std::string_view bytes, bool final) {
    if (bytes.empty()) return incomplete();
    const auto b = static_cast<unsigned char>(bytes[0]);
    if (b == 0x1B) return escape(bytes, final);
    if (b < 0x20 || b == 0x7F) return controlKey(b);
    const Utf8Char ch = readUtf8(bytes, final);
    if (ch.status != Status::event) return {ch.status, ch.length, {}};
    return typedKey(ch);
}
