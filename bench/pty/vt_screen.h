#pragma once

#include <string>
#include <string_view>
#include <vector>

// A small model of the xterm screen, enough to follow what a curses program
// draws: UTF-8 text, cursor motion, erasing, repeating, inserting and
// deleting, scroll regions. Colours and modes are read and dropped. Queries
// (cursor position, device attributes) are answered into replies().
class VtScreen {
public:
    VtScreen(int width, int height);

    // Blank, so that whatever shows after it was drawn after it.
    void resize(int width, int height);
    void feed(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    // Row y as UTF-8.
    std::string row(int y) const;
    bool contains(std::string_view utf8) const;
    // Whether every cell of row y holds ch.
    bool rowIsAll(int y, char32_t ch) const;

    // Answers to the queries seen since the last take.
    std::string takeReplies();

private:
    enum class State { text, escape, csi, escapeArg, osc, oscEscape };

    void print(char32_t ch);
    void control(char c);
    void escape(char c);
    void csi(char final);
    void lineFeed();
    void scrollUp(int top, int bottom, int n);
    void scrollDown(int top, int bottom, int n);
    void eraseCells(int y, int from, int to);
    char32_t& at(int x, int y) { return cells_[index(x, y)]; }
    char32_t at(int x, int y) const { return cells_[index(x, y)]; }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int param(std::size_t i, int fallback) const;

    int width_, height_;
    std::vector<char32_t> cells_;
    int x_ = 0, y_ = 0;
    int savedX_ = 0, savedY_ = 0;
    int top_ = 0, bottom_ = 0;  // scroll region, inclusive
    bool wrapPending_ = false;
    char32_t last_ = U' ';

    State state_ = State::text;
    std::string args_;
    char32_t utf8_ = 0;
    int utf8Left_ = 0;
    std::string replies_;
};
