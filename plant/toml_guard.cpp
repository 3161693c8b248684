#include "plant/toml_guard.h"

#include <cstddef>
#include <string>

namespace {

constexpr const char* kNonAscii = "non-ASCII character outside a string or comment";
constexpr const char* kAfterBackslash = "non-ASCII character after a backslash";
constexpr const char* kTooDeep = "key with more than 16 dotted parts";

enum class Where { code, comment, basic, literal, multiBasic, multiLiteral };

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool isBareKeyByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '_' || c == '-';
}

bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What ends a value for the parser.
bool isTerminator(unsigned char c) {
    return isBlank(c) || c == ']' || c == '}' || c == ',' || c == '#';
}

// A value that begins with a digit or a sign, which the parser (the release
// kModelledTomlVersion names) reads ahead before it knows its type: up to a
// value terminator, and after a date, a blank and a digit also the character
// that follows, whatever it is, and on to the next terminator. A quote or a
// '#' inside begins nothing.
class ReadAhead {
public:
    bool active() const { return phase_ != Phase::off; }
    void start() {
        phase_ = Phase::value;
        count_ = 0;
    }
    // Whether the parser reads c ahead as part of the value.
    bool takes(unsigned char c) {
        switch (phase_) {
            case Phase::value:
                if (!isTerminator(c)) {
                    if (c != '_' && count_ < sizeof first_) first_[count_] = static_cast<char>(c);
                    if (c != '_') ++count_;
                    return true;
                }
                if (c == ' ' && count_ == 10 && first_[4] == '-' && first_[7] == '-') {
                    phase_ = Phase::afterDate;
                    return true;
                }
                break;
            case Phase::afterDate:
                if (isDigit(c)) {
                    phase_ = Phase::anyNext;
                    return true;
                }
                break;
            case Phase::anyNext:
                phase_ = Phase::rest;
                return true;
            case Phase::rest:
                if (!isTerminator(c)) return true;
                break;
            case Phase::off:
                break;
        }
        phase_ = Phase::off;
        return false;
    }

private:
    enum class Phase { off, value, afterDate, anyNext, rest };
    Phase phase_ = Phase::off;
    std::size_t count_ = 0;  // characters but underscores
    char first_[10] = {};
};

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
                if (c == '\n') {
                    where_ = Where::code;
                    lineEnd();
                }
                return nullptr;
            case Where::literal:
                if (c == '\'' || c == '\n') where_ = Where::code;
                if (c == '\n') lineEnd();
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

    // Outside strings and comments: follows where values begin (after '=',
    // and inside an array) and where keys do, since only a value that
    // begins with a digit or a sign is read ahead.
    const char* code(unsigned char c) {
        if (c >= 0x80) return kNonAscii;
        if (c == '.') {
            if (++dots_ >= kMaxKeyParts) return kTooDeep;
        } else if (!isBareKeyByte(c) && c != ' ' && c != '\t' && c != '"' && c != '\'') {
            dots_ = 0;
        }
        if (readAhead_.active() && readAhead_.takes(c)) return nullptr;
        const bool valueHere = valueNext_;
        switch (c) {
            case ' ':
            case '\t':
            case '\r':
                return nullptr;
            case '\n':
                lineEnd();
                return nullptr;
            case '#':
                where_ = Where::comment;
                return nullptr;
            case '=':
                valueNext_ = true;
                return nullptr;
            case ',':
                if (!open_.empty()) valueNext_ = open_.back() == '[';
                return nullptr;
            case '[':
                if (valueHere) open_ += '[';  // otherwise a table header
                return nullptr;
            case '{':
                if (valueHere) open_ += '{';
                valueNext_ = false;
                return nullptr;
            case ']':
            case '}':
                if (!open_.empty() && open_.back() == (c == ']' ? '[' : '{')) open_.pop_back();
                valueNext_ = false;
                return nullptr;
            case '"':
            case '\'': {
                // A quoted part of a key goes on with the key's dots.
                const bool multi = tripled();
                if (multi) {
                    i_ += 2;
                    column_ += 2;
                }
                where_ = c == '"' ? (multi ? Where::multiBasic : Where::basic)
                                  : (multi ? Where::multiLiteral : Where::literal);
                valueNext_ = false;
                return nullptr;
            }
            default:
                if (valueHere && (isDigit(c) || c == '+' || c == '-')) {
                    readAhead_.start();
                    readAhead_.takes(c);
                }
                valueNext_ = false;
                return nullptr;
        }
    }

    // A line ends outside strings: a key comes next, unless inside an array.
    void lineEnd() {
        if (open_.empty()) valueNext_ = false;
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
            lineEnd();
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
    bool escaped_ = false, skipping_ = false;
    bool valueNext_ = false;  // a value begins with the next token
    std::string open_;        // the arrays ('[') and inline tables ('{') a value opened
    ReadAhead readAhead_;
};

}  // namespace

bool checkPlantText(std::string_view text, TextFault& fault) { return Scanner(text).run(fault); }
