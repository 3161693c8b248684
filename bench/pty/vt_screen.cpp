#include "bench/pty/vt_screen.h"

#include <algorithm>
#include <cstdlib>

#include "core/cp866.h"

VtScreen::VtScreen(int width, int height) : width_(0), height_(0) { resize(width, height); }

void VtScreen::resize(int width, int height) {
    width_ = width;
    height_ = height;
    cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), U' ');
    x_ = std::min(x_, width_ - 1);
    y_ = std::min(y_, height_ - 1);
    top_ = 0;
    bottom_ = height_ - 1;
    wrapPending_ = false;
}

void VtScreen::feed(std::string_view bytes) {
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        switch (state_) {
            case State::text:
                if (utf8Left_ > 0 && (b & 0xC0) == 0x80) {
                    utf8_ = utf8_ << 6 | (b & 0x3F);
                    if (--utf8Left_ == 0) print(utf8_);
                } else if (b >= 0xF0) {
                    utf8_ = b & 0x07;
                    utf8Left_ = 3;
                } else if (b >= 0xE0) {
                    utf8_ = b & 0x0F;
                    utf8Left_ = 2;
                } else if (b >= 0xC0) {
                    utf8_ = b & 0x1F;
                    utf8Left_ = 1;
                } else if (b == 0x1B) {
                    utf8Left_ = 0;
                    state_ = State::escape;
                } else if (b < 0x20 || b == 0x7F) {
                    utf8Left_ = 0;
                    control(ch);
                } else {
                    utf8Left_ = 0;
                    print(b);
                }
                break;
            case State::escape:
                escape(ch);
                break;
            case State::escapeArg:  // the designator of ESC ( and the like
                state_ = State::text;
                break;
            case State::csi:
                if (b >= 0x40 && b <= 0x7E) {
                    csi(ch);
                    state_ = State::text;
                } else {
                    args_ += ch;
                }
                break;
            case State::osc:
                if (b == 0x07) state_ = State::text;
                if (b == 0x1B) state_ = State::oscEscape;
                break;
            case State::oscEscape:
                state_ = b == '\\' ? State::text : State::osc;
                break;
        }
    }
}

void VtScreen::print(char32_t ch) {
    if (wrapPending_) {
        wrapPending_ = false;
        x_ = 0;
        lineFeed();
    }
    at(x_, y_) = ch;
    last_ = ch;
    if (x_ + 1 < width_)
        ++x_;
    else
        wrapPending_ = true;
}

void VtScreen::control(char c) {
    switch (c) {
        case '\r':
            x_ = 0;
            wrapPending_ = false;
            break;
        case '\n':
        case '\v':
        case '\f':
            lineFeed();
            break;
        case '\b':
            if (x_ > 0) --x_;
            wrapPending_ = false;
            break;
        case '\t':
            x_ = std::min(width_ - 1, (x_ / 8 + 1) * 8);
            break;
        default:
            break;
    }
}

void VtScreen::escape(char c) {
    state_ = State::text;
    switch (c) {
        case '[':
            args_.clear();
            state_ = State::csi;
            break;
        case ']':
            state_ = State::osc;
            break;
        case '(':
        case ')':
        case '*':
        case '+':
        case '#':
            state_ = State::escapeArg;
            break;
        case '7':
            savedX_ = x_;
            savedY_ = y_;
            break;
        case '8':
            x_ = savedX_;
            y_ = savedY_;
            wrapPending_ = false;
            break;
        case 'D':
            lineFeed();
            break;
        case 'E':
            x_ = 0;
            lineFeed();
            break;
        case 'M':
            if (y_ == top_)
                scrollDown(top_, bottom_, 1);
            else if (y_ > 0)
                --y_;
            break;
        case 'c':
            std::fill(cells_.begin(), cells_.end(), U' ');
            x_ = y_ = 0;
            top_ = 0;
            bottom_ = height_ - 1;
            break;
        default:  // ESC = and ESC > (keypad modes) and the rest
            break;
    }
}

int VtScreen::param(std::size_t i, int fallback) const {
    std::size_t start = 0;
    for (std::size_t k = 0; k < i; ++k) {
        start = args_.find(';', start);
        if (start == std::string::npos) return fallback;
        ++start;
    }
    const char* p = args_.c_str() + start;
    while (*p == '?' || *p == '>' || *p == '=') ++p;
    if (*p < '0' || *p > '9') return fallback;
    const int v = std::atoi(p);
    return v == 0 ? fallback : v;
}

void VtScreen::csi(char final) {
    const bool privateMode = !args_.empty() && (args_[0] == '?' || args_[0] == '>');
    const int n = param(0, 1);
    wrapPending_ = wrapPending_ && (final == 'm' || final == 'h' || final == 'l');
    switch (final) {
        case 'H':
        case 'f':
            y_ = std::clamp(param(0, 1) - 1, 0, height_ - 1);
            x_ = std::clamp(param(1, 1) - 1, 0, width_ - 1);
            break;
        case 'G':
        case '`':
            x_ = std::clamp(n - 1, 0, width_ - 1);
            break;
        case 'd':
            y_ = std::clamp(n - 1, 0, height_ - 1);
            break;
        case 'A':
            y_ = std::max(y_ - n, 0);
            break;
        case 'B':
            y_ = std::min(y_ + n, height_ - 1);
            break;
        case 'C':
            x_ = std::min(x_ + n, width_ - 1);
            break;
        case 'D':
            x_ = std::max(x_ - n, 0);
            break;
        case 'K': {
            const int mode = param(0, 0);
            if (mode == 0) eraseCells(y_, x_, width_);
            if (mode == 1) eraseCells(y_, 0, x_ + 1);
            if (mode == 2) eraseCells(y_, 0, width_);
            break;
        }
        case 'J': {
            const int mode = param(0, 0);
            if (mode == 0) {
                eraseCells(y_, x_, width_);
                for (int y = y_ + 1; y < height_; ++y) eraseCells(y, 0, width_);
            } else if (mode == 1) {
                for (int y = 0; y < y_; ++y) eraseCells(y, 0, width_);
                eraseCells(y_, 0, x_ + 1);
            } else {
                for (int y = 0; y < height_; ++y) eraseCells(y, 0, width_);
            }
            break;
        }
        case 'X':
            eraseCells(y_, x_, std::min(x_ + n, width_));
            break;
        case 'b':
            for (int i = 0; i < n; ++i) print(last_);
            break;
        case '@':
            for (int x = width_ - 1; x >= x_; --x) at(x, y_) = x - n >= x_ ? at(x - n, y_) : U' ';
            break;
        case 'P':
            for (int x = x_; x < width_; ++x) at(x, y_) = x + n < width_ ? at(x + n, y_) : U' ';
            break;
        case 'L':
            if (y_ >= top_ && y_ <= bottom_) scrollDown(y_, bottom_, n);
            break;
        case 'M':
            if (y_ >= top_ && y_ <= bottom_) scrollUp(y_, bottom_, n);
            break;
        case 'S':
            scrollUp(top_, bottom_, n);
            break;
        case 'T':
            scrollDown(top_, bottom_, n);
            break;
        case 'r':
            top_ = std::clamp(param(0, 1) - 1, 0, height_ - 1);
            bottom_ = std::clamp(param(1, height_) - 1, top_, height_ - 1);
            x_ = y_ = 0;
            break;
        case 'n':
            if (!privateMode && param(0, 0) == 6)
                replies_ += "\x1b[" + std::to_string(y_ + 1) + ";" + std::to_string(x_ + 1) + "R";
            else if (!privateMode && param(0, 0) == 5)
                replies_ += "\x1b[0n";
            break;
        case 'c':
            if (args_.empty() || args_ == "0")
                replies_ += "\x1b[?62;22c";
            else if (args_[0] == '>')
                replies_ += "\x1b[>41;380;0c";
            break;
        default:  // colours, modes, window operations
            break;
    }
}

void VtScreen::lineFeed() {
    if (y_ == bottom_)
        scrollUp(top_, bottom_, 1);
    else if (y_ + 1 < height_)
        ++y_;
}

void VtScreen::scrollUp(int top, int bottom, int n) {
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < width_; ++x) at(x, y) = y + n <= bottom ? at(x, y + n) : U' ';
}

void VtScreen::scrollDown(int top, int bottom, int n) {
    for (int y = bottom; y >= top; --y)
        for (int x = 0; x < width_; ++x) at(x, y) = y - n >= top ? at(x, y - n) : U' ';
}

void VtScreen::eraseCells(int y, int from, int to) {
    for (int x = std::max(from, 0); x < std::min(to, width_); ++x) at(x, y) = U' ';
}

std::string VtScreen::row(int y) const {
    std::string out;
    for (int x = 0; x < width_; ++x) cp866::appendUtf8(out, at(x, y));
    return out;
}

bool VtScreen::contains(std::string_view utf8) const {
    for (int y = 0; y < height_; ++y)
        if (row(y).find(utf8) != std::string::npos) return true;
    return false;
}

bool VtScreen::rowIsAll(int y, char32_t ch) const {
    for (int x = 0; x < width_; ++x)
        if (at(x, y) != ch) return false;
    return true;
}

std::string VtScreen::takeReplies() {
    std::string out;
    out.swap(replies_);
    return out;
}
