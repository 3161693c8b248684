#include "cli/progress_bar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "core/cp866.h"
#include "core/write_all.h"

namespace {
constexpr auto kFirstShown = std::chrono::seconds(1);
constexpr auto kRedrawn = std::chrono::milliseconds(100);
constexpr int kBarWidth = 20, kLeastBarWidth = 5;
constexpr std::size_t kDefaultColumns = 80;
constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr char kClearLine[] = "\r\x1b[K";

// The descriptor of the bar on the screen, or -1.
std::atomic<int> shownOn{-1};

void clearAndEnd(int sig) {
    const int fd = shownOn.exchange(-1);
    if (fd >= 0) writeAll(fd, kClearLine);
    // The handler was reset to the action before it.
    ::raise(sig);
}

std::size_t columnsOf(std::FILE* to) {
    winsize size{};
    if (::ioctl(fileno(to), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return kDefaultColumns;
}

// The characters of a UTF-8 text.
std::size_t widthOf(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

}  // namespace

ProgressBar::ProgressBar(std::FILE* stream, std::size_t points)
    : to(stream), total(points), terminal(isatty(fileno(stream)) == 1), start(Clock::now()) {
    if (!terminal) return;
    struct sigaction clearing {};
    clearing.sa_handler = clearAndEnd;
    clearing.sa_flags = SA_RESETHAND;
    sigemptyset(&clearing.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &saved[i]);
        // Signals ignored stay ignored; a handler of the program's own stays.
        if (saved[i].sa_handler == SIG_DFL) sigaction(kEndingSignals[i], &clearing, nullptr);
    }
}

ProgressBar::~ProgressBar() {
    clear();
    if (!terminal) return;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (saved[i].sa_handler == SIG_DFL) sigaction(kEndingSignals[i], &saved[i], nullptr);
}

void ProgressBar::update(std::size_t done) {
    if (!terminal) return;
    const Clock::time_point now = Clock::now();
    if (now - start < kFirstShown || (shown && now - lastDrawn < kRedrawn)) return;
    lastDrawn = now;
    const double seconds = std::chrono::duration<double>(now - start).count();
    const double rate = static_cast<double>(done) / seconds;
    const long left = rate > 0 ? static_cast<long>(static_cast<double>(total - done) / rate) : 0;
    char buf[64];
    const std::string counts = std::to_string(done) + utf8(" из "_cp) + std::to_string(total);
    std::snprintf(buf, sizeof buf, ", %.0f ", rate);
    const std::string speed = buf + utf8("точек/с"_cp);
    std::snprintf(buf, sizeof buf, " %ld:%02ld", left / 60, left % 60);
    const std::string remaining = ", " + utf8("осталось"_cp) + buf;
    std::snprintf(buf, sizeof buf, "%.0f%%",
                  100 * static_cast<double>(done) / static_cast<double>(total));
    // The most the terminal's width takes, the last column left free.
    const std::size_t room = columnsOf(to) - 1;
    std::string text = buf;
    for (const std::string& t : {counts + speed + remaining, counts + remaining, counts})
        if (widthOf(t) <= room) {
            text = t;
            break;
        }
    const int width = static_cast<int>(
        std::min<std::size_t>(kBarWidth, room > widthOf(text) + 3 ? room - widthOf(text) - 3 : 0));
    std::string line = "\r";
    if (width >= kLeastBarWidth) {
        const int filled =
            static_cast<int>(width * static_cast<double>(done) / static_cast<double>(total));
        line += "[" + std::string(static_cast<std::size_t>(filled), '#') +
                std::string(static_cast<std::size_t>(width - filled), '.') + "] ";
    }
    // The cursor waits at the line's start, where an echoed ^C cannot push
    // the line on.
    line += text + "\x1b[K\r";
    std::fputs(line.c_str(), to);
    std::fflush(to);
    shown = true;
    shownOn = fileno(to);
}

void ProgressBar::clear() {
    if (!shown) return;
    shownOn = -1;
    std::fputs(kClearLine, to);
    std::fflush(to);
    shown = false;
}
