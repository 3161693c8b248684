// The least ncursesw program that draws the calculator's first screen (menu
// bar, desktop, status line, in its colours) and quits on any key: the floor
// the pty benchmark measures the calculator against.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>

namespace {

void put(int y, int x, const wchar_t* text, short pair) {
    attr_set(A_NORMAL, pair, nullptr);
    mvaddwstr(y, x, text);
}

void fill(int y, wchar_t ch, short pair) {
    const wchar_t text[2] = {ch, L'\0'};
    cchar_t cc;
    setcchar(&cc, text, A_NORMAL, pair, nullptr);
    mvhline_set(y, 0, &cc, COLS);
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    curs_set(0);
    start_color();
    init_pair(1, COLOR_BLACK, COLOR_WHITE);  // menu bar and status line
    init_pair(2, COLOR_BLUE, COLOR_WHITE);   // desktop
    init_pair(3, COLOR_RED, COLOR_WHITE);    // hot keys

    fill(0, L' ', 1);
    put(0, 1, L" Расчеты ", 1);
    for (int y = 1; y < LINES - 1; ++y) fill(y, L'░', 2);
    fill(LINES - 1, L' ', 1);
    put(LINES - 1, 0, L" ", 1);
    put(LINES - 1, 1, L"Ctrl-F5", 3);
    put(LINES - 1, 8, L" - Move  ", 1);
    put(LINES - 1, 17, L"F10", 3);
    put(LINES - 1, 20, L" - Menu  ", 1);
    put(LINES - 1, 29, L"Alt-X", 3);
    put(LINES - 1, 34, L" Exit ", 1);
    refresh();

    getch();
    endwin();
    return 0;
}
