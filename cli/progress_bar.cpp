#include "cli/progress_bar.h"

#include <unistd.h>

#include <string>

#include "core/cp866.h"

namespace {
constexpr auto kFirstShown = std::chrono::seconds(1);
constexpr auto kRedrawn = std::chrono::milliseconds(100);
constexpr int kBarWidth = 20;
}  // namespace

ProgressBar::ProgressBar(std::FILE* stream, std::size_t points)
    : to(stream), total(points), terminal(isatty(fileno(stream)) == 1), start(Clock::now()) {}

void ProgressBar::update(std::size_t done) {
    if (!terminal) return;
    const Clock::time_point now = Clock::now();
    if (now - start < kFirstShown || (shown && now - lastDrawn < kRedrawn)) return;
    lastDrawn = now;
    shown = true;
    const double seconds = std::chrono::duration<double>(now - start).count();
    const double rate = static_cast<double>(done) / seconds;
    const long left = rate > 0 ? static_cast<long>(static_cast<double>(total - done) / rate) : 0;
    const int filled =
        static_cast<int>(kBarWidth * static_cast<double>(done) / static_cast<double>(total));
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    std::fprintf(to, "\r[%s] %zu %s %zu, %.0f %s, %s %ld:%02ld\x1b[K", bar.c_str(), done,
                 cp866::toUtf8("из"_cp).c_str(), total, rate, cp866::toUtf8("точек/с"_cp).c_str(),
                 cp866::toUtf8("осталось"_cp).c_str(), left / 60, left % 60);
    std::fflush(to);
}

void ProgressBar::clear() {
    if (!shown) return;
    std::fputs("\r\x1b[K", to);
    std::fflush(to);
    shown = false;
}
