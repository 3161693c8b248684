#include "core/cp866.h"

#include <cstring>

namespace cp866 {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// The UTF-8 of each byte as toUtf8 converts it, one to three bytes in the
// order they are written from the lowest, and their number in the highest
// byte (the program runs on x86-64 only: stored as it is, the word writes
// the bytes in order).
constexpr std::array<std::uint32_t, 256> kUtf8 = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) {
        const char32_t c = b == '\n' ? U'\n' : kGlyphs[b];
        if (c < 0x80)
            t[b] = c | 1u << 24;
        else if (c < 0x800)
            t[b] = (0xC0 | (c >> 6)) | (0x80 | (c & 0x3F)) << 8 | 2u << 24;
        else
            t[b] = (0xE0 | (c >> 12)) | (0x80 | ((c >> 6) & 0x3F)) << 8 |
                   (0x80 | (c & 0x3F)) << 16 | 3u << 24;
    }
    return t;
}();

}  // namespace

void appendUtf8(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    // Room for three bytes a character and the last word's fourth.
    out.resize(start + text.size() * 3 + 1);
    char* p = out.data() + start;
    // Unrolled: the loop's own count and test cost nearly what a byte does.
#pragma GCC unroll 4
    for (const char ch : text) {
        const std::uint32_t u = kUtf8[static_cast<unsigned char>(ch)];
        std::memcpy(p, &u, sizeof u);
        p += u >> 24;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string toUtf8(std::string_view text) {
    std::string out;
    appendUtf8(out, text);
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int b = fromUnicode(decodeUtf8(utf8, i));
        if (b >= 0) out += static_cast<char>(b);
    }
    return out;
}

}  // namespace cp866
