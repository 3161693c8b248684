#include "core/echoed_text.h"

#include <cstdio>

#include "core/cp866.h"

namespace {

// How a character stands in the message.
std::string shown(char32_t c, unsigned char byte, bool malformed) {
    char buf[16];
    if (malformed) {
        std::snprintf(buf, sizeof buf, "\\x%02x", byte);
        return buf;
    }
    switch (c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        default:
            break;
    }
    if (c < 0x20 || c == 0x7F) {
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(c));
        return buf;
    }
    if (c >= 0x80 && c < 0xA0) {
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
        return buf;
    }
    std::string utf8;
    cp866::appendUtf8(utf8, c);
    return utf8;
}

// The number of bytes UTF-8 takes for c.
std::size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace

std::string echoedText(std::string_view input, int limit) {
    std::string out;
    int length = 0;
    for (std::size_t i = 0; i < input.size();) {
        const std::size_t at = i;
        const char32_t c = cp866::decodeUtf8(input, i);
        // Malformed: a byte that starts no sequence (one byte decoded as
        // U+FFFD), an overlong form, a surrogate or beyond U+10FFFF; only its
        // first byte is taken.
        const bool malformed =
            utf8Length(c) != i - at || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
        if (malformed) i = at + 1;
        const std::string piece = shown(c, static_cast<unsigned char>(input[at]), malformed);
        const int width = piece.size() > 1 && piece[0] == '\\' ? static_cast<int>(piece.size()) : 1;
        if (length + width > limit) return out + "…";
        out += piece;
        length += width;
    }
    return out;
}
