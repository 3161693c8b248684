#pragma once

// Code page 866 is the text encoding inside the program: one byte a
// character. Unicode appears only at the terminal's edge.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp866 {

// The box-drawing and block bytes the framework draws with.
namespace box {
inline constexpr std::uint8_t horizontal = 0xC4, vertical = 0xB3;
inline constexpr std::uint8_t topLeft = 0xDA, topRight = 0xBF, bottomLeft = 0xC0,
                              bottomRight = 0xD9;
inline constexpr std::uint8_t teeRight = 0xC3, teeLeft = 0xB4;  // a separator's ends
inline constexpr std::uint8_t doubleHorizontal = 0xCD, doubleVertical = 0xBA;
inline constexpr std::uint8_t doubleTopLeft = 0xC9, doubleTopRight = 0xBB, doubleBottomLeft = 0xC8,
                              doubleBottomRight = 0xBC;
inline constexpr std::uint8_t lowerHalf = 0xDC, fullBlock = 0xDB, upperHalf = 0xDF;
}  // namespace box

// What each byte shows on the screen. Bytes below 0x20 and 0x7F show the
// classic PC glyphs (the input line's scroll marks are 0x10 and 0x11).
inline constexpr std::array<char32_t, 256> kGlyphs = [] {
    std::array<char32_t, 256> t{};
    constexpr char32_t low[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                  0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                  0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                  0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
    constexpr char32_t box[48] = {0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
                                  0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
                                  0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
                                  0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
                                  0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
                                  0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
    constexpr char32_t tail[16] = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
                                   0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
    for (int i = 0; i < 32; ++i) t[i] = low[i];
    for (int i = 0x20; i < 0x7F; ++i) t[i] = static_cast<char32_t>(i);
    t[0x7F] = 0x2302;
    for (int i = 0; i < 32; ++i) t[0x80 + i] = 0x0410 + i;  // А..Я
    for (int i = 0; i < 16; ++i) t[0xA0 + i] = 0x0430 + i;  // а..п
    for (int i = 0; i < 48; ++i) t[0xB0 + i] = box[i];
    for (int i = 0; i < 16; ++i) t[0xE0 + i] = 0x0440 + i;  // р..я
    for (int i = 0; i < 16; ++i) t[0xF0 + i] = tail[i];
    return t;
}();

// The byte of a Unicode character that text may hold (ASCII, including
// control characters, and the upper half of the code page), or -1.
constexpr int fromUnicode(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0x80; i < 0x100; ++i)
        if (kGlyphs[i] == c) return i;
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD for a
// malformed sequence (after consuming one byte).
constexpr char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = b0 < 0x80             ? 0
                : (b0 & 0xE0) == 0xC0 ? 1
                : (b0 & 0xF0) == 0xE0 ? 2
                : (b0 & 0xF8) == 0xF0 ? 3
                                      : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size() - 1) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = extra == 0 ? b0 : b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return c;
}

void appendUtf8(std::string& out, char32_t c);

// Converts code page 866 text to UTF-8 as the screen shows it (control bytes
// other than line feed become their glyphs); appendUtf8 appends it to out.
std::string toUtf8(std::string_view text);
void appendUtf8(std::string& out, std::string_view text);
// Converts UTF-8 to code page 866; characters without a byte are dropped.
std::string fromUtf8(std::string_view utf8);

// A UTF-8 string literal turned into code page 866 at compile time.
template <std::size_t N>
struct Utf8Literal {
    char text[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <Utf8Literal L>
struct Encoded {
    static constexpr auto bytes = [] {
        std::array<char, sizeof(L.text)> out{};
        const std::string_view s(L.text, sizeof(L.text) - 1);
        std::size_t i = 0, n = 0;
        while (i < s.size()) {
            const int b = fromUnicode(decodeUtf8(s, i));
            if (b < 0) throw "character without a code page 866 byte";
            out[n++] = static_cast<char>(b);
        }
        return out;
    }();
};

}  // namespace cp866

// "Текст"_cp is the code page 866 form of the literal, NUL-terminated, with
// static storage.
template <cp866::Utf8Literal L>
constexpr const char* operator""_cp() {
    return cp866::Encoded<L>::bytes.data();
}
