#include "batch/plant_text_check.h"

#include <cstddef>

namespace {

constexpr const char* kNonAscii = "non-ASCII character outside a string or comment";
constexpr const char* kAfterBackslash = "non-ASCII character after a backslash";
constexpr const char* kTooDeep = "key with more than 16 dotted parts";

enum class Where { code, comment, basic, literal, multiBasic, multiLiteral };

bool isBareKeyByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool run(TextFault& fault) {
        // A byte order mark at the start is the parser's to skip.
        if (text_.starts_with("\xEF\xBB\xBF")) i_ = 3;
        for (; i_ < text_.size(); ++i_) {
            const auto c = static_cast<unsigned char>(text_[i_]);
            if ((c & 0xC0) != 0x80) ++column_;
            if (const char* reason = step(c)) {
                fault = {line_, column_, reason};
                return false;
            }
            if (c == '\n') {
                ++line_;
                column_ = 0;
            }
        }
        return true;
    }

private:
    // Takes the byte at i_; the reason when it is refused.
    const char* step(unsigned char c) {
        switch (where_) {
            case Where::code:
                return code(c);
            case Where::comment:
                if (c == '\n') where_ = Where::code;
                return nullptr;
            case Where::literal:
                if (c == '\'' || c == '\n') where_ = Where::code;
                return nullptr;
            case Where::multiLiteral:
                if (c == '\'' && tripled()) closeMultiLine();
                return nullptr;
            case Where::basic:
            case Where::multiBasic:
                return basic(c);
        }
        return nullptr;
    }

    // Outside strings and comments. A value that begins with a digit or a
    // sign is scanned by the parser up to the next value terminator before
    // it is parsed: a quote inside it begins no string.
    const char* code(unsigned char c) {
        if (c >= 0x80) return kNonAscii;
        const bool terminator = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ']' ||
                                c == '}' || c == ',' || c == '#';
        if (terminator)
            number_ = false;
        else if (afterBoundary_ && ((c >= '0' && c <= '9') || c == '+' || c == '-'))
            number_ = true;
        afterBoundary_ = terminator || c == '=' || c == '[' || c == '{';
        if (c == '.') return ++dots_ >= kMaxKeyParts ? kTooDeep : nullptr;
        if ((c == '"' || c == '\'') && !number_) {
            // A quoted part of a key goes on with the key's dots.
            const bool multi = tripled();
            if (multi) {
                i_ += 2;
                column_ += 2;
            }
            where_ = c == '"' ? (multi ? Where::multiBasic : Where::basic)
                              : (multi ? Where::multiLiteral : Where::literal);
        } else if (c == '#') {
            where_ = Where::comment;
            dots_ = 0;
        } else if (!isBareKeyByte(c) && c != ' ' && c != '\t' && c != '"' && c != '\'') {
            dots_ = 0;
        }
        return nullptr;
    }

    // Inside "..." or """...""". The parser looks at the character after a
    // backslash, and in a multi-line string at every one that a line-ending
    // backslash skips, with tables that go wrong outside ASCII.
    const char* basic(unsigned char c) {
        const bool multi = where_ == Where::multiBasic;
        if (skipping_) {
            if (isBlank(c)) return nullptr;
            skipping_ = false;
            if (c >= 0x80) return kAfterBackslash;
        }
        if (escaped_) {
            escaped_ = false;
            if (c >= 0x80) return kAfterBackslash;
            skipping_ = multi && isBlank(c);
            return nullptr;
        }
        if (c == '\\') {
            escaped_ = true;
        } else if (c == '"' && (!multi || tripled())) {
            if (multi)
                closeMultiLine();
            else
                where_ = Where::code;
        } else if (c == '\n' && !multi) {
            where_ = Where::code;
        }
        return nullptr;
    }

    // Whether the byte at i_ begins a run of three equal ones.
    bool tripled() const {
        return i_ + 2 < text_.size() && text_[i_ + 1] == text_[i_] && text_[i_ + 2] == text_[i_];
    }

    // At the run of quotes that ends a multi-line string (up to two of them
    // belong to the string): takes the whole run.
    void closeMultiLine() {
        const char quote = text_[i_];
        while (i_ + 1 < text_.size() && text_[i_ + 1] == quote) {
            ++i_;
            ++column_;
        }
        where_ = Where::code;
    }

    std::string_view text_;
    std::size_t i_ = 0;
    int line_ = 1, column_ = 0;
    Where where_ = Where::code;
    int dots_ = 0;  // of the dotted run the byte is in
    bool afterBoundary_ = true, number_ = false;
    bool escaped_ = false, skipping_ = false;
};

}  // namespace

bool checkPlantText(std::string_view text, TextFault& fault) { return Scanner(text).run(fault); }
