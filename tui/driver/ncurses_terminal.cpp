#define NCURSES_WIDECHAR 1  // cchar_t and the wide-character calls
#include "tui/driver/ncurses_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <utility>
#include <vector>

#include "core/cp866.h"
#include "core/write_all.h"
#include "tui/driver/input_decoder.h"
#include "tui/driver/locale.h"
#include "tui/driver/terminal_signals.h"

namespace {

constexpr int kEscapeDelayMs = 25;
// Runs of equal cells at least this long are drawn as lines.
constexpr int kLineRun = 8;
// LINES and COLUMNS are taken only where the terminal reports no size, and
// bounded.
constexpr long kMaxEnvSide = 512;

constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
// Written by a dying or stopping program: mouse off, plain attributes, main
// screen, visible cursor.
constexpr char kReset[] = "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?1049l\x1b[?25h";

int gWakePipe[2] = {-1, -1};

// Keeps the pipe off descriptors 0 to 2, which may be closed at start.
void openWakePipe() {
    if (pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        gWakePipe[0] = gWakePipe[1] = -1;
        return;
    }
    for (int& fd : gWakePipe)
        if (fd <= STDERR_FILENO) {
            const int high = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            close(fd);
            fd = high;
        }
}

void closeWakePipe() {
    for (int& fd : gWakePipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

bool reportedSize(winsize& ws) {
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0;
}

// A positive LINES or COLUMNS, bounded, or 0.
int envSide(const char* name) {
    const char* text = std::getenv(name);
    if (!text) return 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n <= 0) return 0;
    return static_cast<int>(std::min(n, kMaxEnvSide));
}

// Curses colour numbers of the PC colours black, blue, green, cyan, red,
// magenta, brown and light grey; the bright ones follow 8 higher.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short cursesColour(int pc) { return static_cast<short>(kCursesColour[pc & 7] + (pc & 8)); }

// Colour pairs are numbered so that pair 0, which curses keeps for the
// default colours, is light grey on black (attribute 0x07).
constexpr int kDefaultAttr = 0x07;

// Gives back the tty modes, the signal handlers and the wake-up pipe that
// open took.
void giveBackTerminal() {
    if (const termios* shell = shellModes()) tcsetattr(STDIN_FILENO, TCSANOW, shell);
    removeTerminalSignals();
    closeWakePipe();
}

// Why curses found no description for the terminal.
std::string whyNoDescription(const char* term) {
    int error = 0;
    if (setupterm(term, STDOUT_FILENO, &error) != OK && error == -1)
        return "no terminal description database found";
    return "unknown terminal '" + std::string(term) + "'";
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Curses drops the screen it prepared for a terminal it cannot open; the
// program ends right after that refusal, whose one line stays the only one.
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

std::unique_ptr<NcursesTerminal> NcursesTerminal::open(std::string& problem) {
    problem.clear();
    const char* term = std::getenv("TERM");
    if (!isatty(STDIN_FILENO)) {
        problem = "standard input is not a terminal";
        return nullptr;
    }
    if (!isatty(STDOUT_FILENO)) {
        problem = "standard output is not a terminal";
        return nullptr;
    }
    if (!term || !*term) {
        problem = "TERM is not set";
        return nullptr;
    }

    initLocale();
    termios shell{};
    const bool haveShell = tcgetattr(STDIN_FILENO, &shell) == 0;
    openWakePipe();
    // Before curses starts, so that it keeps its own handlers out.
    installTerminalSignals({kReset, haveShell ? &shell : nullptr, gWakePipe[1]});
    use_env(FALSE);
    use_tioctl(TRUE);
    // Curses reads the description once, here. What it sets up stays queued
    // until the first refresh, so a refusal writes nothing to the terminal.
    if (!newterm(term, stdout, stdin)) {
        problem = whyNoDescription(term);
        giveBackTerminal();
        return nullptr;
    }
    const char* cup = tigetstr("cup");
    if (!cup || cup == reinterpret_cast<char*>(-1)) {
        problem = "terminal '" + std::string(term) + "' cannot address the cursor";
        giveBackTerminal();
        // The curses screen stays: freeing it would write what it queued.
        return nullptr;
    }
    def_prog_mode();
    return std::unique_ptr<NcursesTerminal>(new NcursesTerminal());
}

NcursesTerminal::NcursesTerminal() {
    raw();
    noecho();
    nonl();
    meta(stdscr, TRUE);
    keypad(stdscr, FALSE);  // keys are decoded from the raw bytes
    colours_ = setUpColours();
    winsize ws{};
    if (!reportedSize(ws)) {
        const int rows = envSide("LINES"), cols = envSide("COLUMNS");
        if (rows > 0 || cols > 0) resizeterm(rows > 0 ? rows : LINES, cols > 0 ? cols : COLS);
    }
    size_ = {COLS, LINES};
    writeAll(STDOUT_FILENO, kMouseOn);
    termios program{};
    if (tcgetattr(STDIN_FILENO, &program) == 0) setProgramModes(program);
}

NcursesTerminal::~NcursesTerminal() {
    writeAll(STDOUT_FILENO, kMouseOff);
    endwin();
    giveBackTerminal();
}

NcursesTerminal::Colours NcursesTerminal::setUpColours() {
    if (!has_colors() || start_color() == ERR) return Colours::monochrome;
    assume_default_colors(cursesColour(kDefaultAttr & 0x0F), cursesColour(kDefaultAttr >> 4));
    if (COLORS >= 16 && COLOR_PAIRS >= 256) return Colours::direct;
    if (COLORS >= 8 && COLOR_PAIRS >= 64) return Colours::eight;
    return Colours::monochrome;
}

// Pairs are made on first use: a screen shows a handful of the 255.
void NcursesTerminal::preparePair(short pair) {
    if (pair == 0 || pairReady_[static_cast<std::size_t>(pair)]) return;
    pairReady_[static_cast<std::size_t>(pair)] = true;
    const int code = pair ^ kDefaultAttr;
    if (colours_ == Colours::direct)
        init_pair(pair, cursesColour(code & 0x0F), cursesColour(code >> 4));
    else
        init_pair(pair, cursesColour(code & 7), cursesColour(code >> 3));
}

// Runs of equal cells are common (the desktop, frames, fields). Long ones go
// in as lines, which curses fills without measuring every cell; the others
// are gathered and go in together.
void NcursesTerminal::drawRow(int y, const Cell* cells, int width) {
    // A cell as curses keeps it, in the colours the terminal has.
    const auto toCurses = [this](Cell cell) {
        const int fg = cell.attr & 0x0F;
        const int bg = cell.attr >> 4;
        attr_t attrs = A_NORMAL;
        short pair = 0;
        switch (colours_) {
            case Colours::direct:
                pair = static_cast<short>(cell.attr ^ kDefaultAttr);
                break;
            case Colours::eight:  // bright foregrounds turn bold, bright backgrounds dark
                pair = static_cast<short>(((fg & 7) | (bg & 7) << 3) ^ kDefaultAttr);
                if (fg & 8) attrs |= A_BOLD;
                break;
            case Colours::monochrome:
                // Light grey backgrounds (windows, dialogs, menus) turn reverse and
                // coloured ones (selections, buttons, input lines) stay normal, so
                // a highlight differs from what surrounds it.
                if ((bg & 7) == 7) attrs |= A_REVERSE;
                if (fg & 8) attrs |= A_BOLD;
                break;
        }
        preparePair(pair);
        const wchar_t text[2] = {static_cast<wchar_t>(cp866::kGlyphs[cell.ch]), L'\0'};
        cchar_t cc;
        setcchar(&cc, text, attrs, pair, nullptr);
        return cc;
    };
    static std::vector<cchar_t> gathered;
    gathered.clear();
    int from = 0;  // where the gathered cells go
    for (int x = 0; x < width;) {
        int end = x + 1;
        while (end < width && cells[end] == cells[x]) ++end;
        const cchar_t cc = toCurses(cells[x]);
        if (end - x >= kLineRun &&
            wcwidth(static_cast<wchar_t>(cp866::kGlyphs[cells[x].ch])) == 1) {
            if (!gathered.empty())
                mvadd_wchnstr(y, from, gathered.data(), static_cast<int>(gathered.size()));
            gathered.clear();
            mvhline_set(y, x, &cc, end - x);
            from = end;
        } else {
            gathered.insert(gathered.end(), static_cast<std::size_t>(end - x), cc);
        }
        x = end;
    }
    if (!gathered.empty())
        mvadd_wchnstr(y, from, gathered.data(), static_cast<int>(gathered.size()));
}

// A terminal that cannot hide the cursor shows it where drawing ended: after
// the last changed cell, on the next line after a row's last column, and in
// the corner after the bottom right cell, as if each cell had been added in turn.
void NcursesTerminal::placeAfter(TPoint cell) {
    if (cell.x + 1 < getmaxx(stdscr))
        move(cell.y, cell.x + 1);
    else if (cell.y + 1 < getmaxy(stdscr))
        move(cell.y + 1, 0);
    else
        move(cell.y, cell.x);
}

void NcursesTerminal::present(const ScreenBuffer& screen, TPoint cursor, CursorShape shape) {
    const bool all = redrawAll_ || screen.size() != shown_.size();
    if (all) {
        erase();
        if (redrawAll_) clearok(curscr, TRUE);
    }
    const int width = std::min(screen.size().x, size_.x);
    const int height = std::min(screen.size().y, size_.y);
    // Most frames change a few rows: the others are passed over whole.
    TPoint last{-1, -1};  // the last cell that changed
    for (int y = 0; width > 0 && y < height; ++y) {
        const Cell* row = screen.row(y);
        if (all) {
            last = {width - 1, y};
        } else {
            const Cell* was = shown_.row(y);
            if (std::equal(row, row + width, was)) continue;
            int x = width - 1;
            while (row[x] == was[x]) --x;
            last = {x, y};
        }
        drawRow(y, row, width);
    }
    shown_ = screen;
    redrawAll_ = false;

    const bool visible = shape != CursorShape::hidden && cursor.x >= 0 && cursor.y >= 0 &&
                         cursor.x < width && cursor.y < height;
    curs_set(visible ? (shape == CursorShape::underline ? 1 : 2) : 0);
    if (visible)
        move(cursor.y, cursor.x);
    else if (last.y >= 0)
        placeAfter(last);
    refresh();
}

void NcursesTerminal::takeUpEndingSignals(std::function<void()> beforeEnd) {
    beforeEnd_ = std::move(beforeEnd);
    deferEndingSignals();
}

void NcursesTerminal::endBy(int sig) {
    writeAll(STDOUT_FILENO, kMouseOff);
    endwin();
    if (const termios* shell = shellModes()) tcsetattr(STDIN_FILENO, TCSANOW, shell);
    beforeEnd_();
    endBySignal(sig);
}

bool NcursesTerminal::poll(TEvent& event, int timeoutMs) {
    const std::uint64_t start = nowMs();
    for (;;) {
        if (const int sig = endingSignal(); sig != 0) endBy(sig);
        if (continued_) resume();
        if (resized_) {
            applyResize();
            event = TEvent{};
            event.what = evScreenResized;
            return true;
        }
        if (decodePending(event)) return true;
        int wait = -1;
        if (timeoutMs >= 0) {
            const std::uint64_t elapsed = nowMs() - start;
            wait = elapsed >= static_cast<std::uint64_t>(timeoutMs)
                       ? 0
                       : timeoutMs - static_cast<int>(elapsed);
        }
        if (!waitInput(wait)) return false;
    }
}

bool NcursesTerminal::decodePending(TEvent& event) {
    bool final = false;
    while (!pending_.empty()) {
        const DecodeResult r = decodeInput(pending_, final);
        if (r.status == DecodeResult::Status::incomplete) {
            final = !waitInput(kEscapeDelayMs);
            continue;
        }
        pending_.erase(0, r.consumed);
        final = false;
        if (r.status == DecodeResult::Status::event) {
            event = r.event;
            return true;
        }
    }
    return false;
}

bool NcursesTerminal::waitInput(int timeoutMs) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gWakePipe[0], POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready == 0) return false;
    if (ready < 0) return true;  // interrupted by a signal: the caller looks again
    if (fds[1].revents & POLLIN) {
        char drain[64];
        ssize_t n = 0;
        while ((n = read(gWakePipe[0], drain, sizeof drain)) > 0)
            continued_ =
                continued_ || std::memchr(drain, kWakeContinue, static_cast<std::size_t>(n));
        resized_ = true;
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buf[4096];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n > 0)
            pending_.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            if (beforeEnd_) endBy(SIGHUP);
            terminalGone();
        }
    }
    return true;
}

void NcursesTerminal::resume() {
    continued_ = false;
    endwin();  // the next refresh sets the terminal up again and redraws it all
    writeAll(STDOUT_FILENO, kMouseOn);
}

void NcursesTerminal::applyResize() {
    resized_ = false;
    winsize ws{};
    if (reportedSize(ws)) resizeterm(ws.ws_row, ws.ws_col);
    size_ = {COLS, LINES};
    redrawAll_ = true;
}

std::uint64_t NcursesTerminal::nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000 +
           static_cast<std::uint64_t>(ts.tv_nsec) / 1000000;
}
