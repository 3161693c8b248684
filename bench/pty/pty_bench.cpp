// Measures the whole calculator from outside, in a pseudo-terminal, against
// the floor program (the least ncursesw program drawing the same first
// screen), in alternating rounds:
//   evap_pty_bench CALCULATOR FLOOR [--rounds N] [--lang LANG] [--only SECTION]
// SECTION is start, typing, session or sizes.
// Prints medians; a benchmark, not a test: it checks nothing against a limit.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pty/pty_session.h"

namespace {

struct Options {
    std::string program;
    std::string floor;
    std::string lang = "C.UTF-8";
    int rounds = 21;
    std::string only;  // empty: every section

    bool runs(const std::string& section) const { return only.empty() || only == section; }
};

struct Size {
    int width, height;
};

constexpr char kAltX[] = "\x1bx";
constexpr char kEsc[] = "\x1b";
constexpr int kQuietMs = 5;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double maxOf(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

// Menu bar, a desktop of the shading pattern and the status line.
bool firstScreenShown(const VtScreen& s) {
    if (s.row(0).find("Расчеты") == std::string::npos) return false;
    if (s.row(s.height() - 1).find("Alt-X Exit") == std::string::npos) return false;
    for (int y = 1; y < s.height() - 1; ++y)
        if (!s.rowIsAll(y, U'░')) return false;
    return true;
}

[[noreturn]] void fail(const char* what, const PtySession& session) {
    std::fprintf(stderr, "pty bench: %s; the screen:\n", what);
    for (int y = 0; y < session.screen().height(); ++y)
        std::fprintf(stderr, "%s\n", session.screen().row(y).c_str());
    std::exit(1);
}

std::string workDir() {
    std::string dir = (std::filesystem::temp_directory_path() / "evap-pty-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return dir;
}

struct StartRun {
    double frameMs;
    double quitMs;
    double frameBytes;
    double rssKiB;
};

// Starts, waits for the first screen, waits until the program is idle,
// quits with Alt-X.
StartRun startAndQuit(const Options& o, const std::string& program, const std::string& dir,
                      Size size) {
    PtySession s(program, dir, size.width, size.height, o.lang);
    if (!s.started()) fail("could not start", s);
    if (!s.waitFor(firstScreenShown)) fail("no first screen", s);
    StartRun r{};
    r.frameMs = ms(s.elapsedNs());
    s.drain(kQuietMs);
    r.frameBytes = static_cast<double>(s.bytesRead());
    const std::int64_t t0 = PtySession::nowNs();
    s.send(kAltX);
    if (!s.waitExit()) fail("did not exit on Alt-X", s);
    r.quitMs = ms(PtySession::nowNs() - t0);
    r.rssKiB = static_cast<double>(s.maxRssKiB());
    return r;
}

void startUp(const Options& o, const std::string& dir) {
    std::vector<double> frame, floorFrame, ratio, quit, floorQuit, rss, floorRss;
    for (int round = 0; round < o.rounds; ++round) {
        StartRun p{}, f{};
        if (round % 2 == 0) {
            p = startAndQuit(o, o.program, dir, {80, 25});
            f = startAndQuit(o, o.floor, dir, {80, 25});
        } else {
            f = startAndQuit(o, o.floor, dir, {80, 25});
            p = startAndQuit(o, o.program, dir, {80, 25});
        }
        frame.push_back(p.frameMs);
        floorFrame.push_back(f.frameMs);
        ratio.push_back(p.frameMs / f.frameMs);
        quit.push_back(p.quitMs);
        floorQuit.push_back(f.quitMs);
        rss.push_back(p.rssKiB);
        floorRss.push_back(f.rssKiB);
    }
    std::printf("Start-up at 80x25, %d alternating rounds (medians)\n", o.rounds);
    std::printf("  first frame      %7.3f ms   floor %7.3f ms   ratio %.3fx (median of rounds)\n",
                median(frame), median(floorFrame), median(ratio));
    std::printf("  Alt-X to exit    %7.3f ms   floor %7.3f ms   (max %.3f ms)\n", median(quit),
                median(floorQuit), maxOf(quit));
    std::printf("  peak memory      %7.0f KiB  floor %7.0f KiB\n", median(rss), median(floorRss));
}

void typing(const Options& o, const std::string& dir) {
    constexpr char kTyped[] = "qzjqzj";  // letters nothing else on the screen shows
    std::vector<double> latency, esc, bytesPerKey;
    for (int round = 0; round < o.rounds; ++round) {
        PtySession s(o.program, dir, 80, 25, o.lang);
        if (!s.waitFor(firstScreenShown)) fail("no first screen", s);
        s.send(
            "\x1b"
            "1");
        if (!s.waitFor([](const VtScreen& v) { return v.contains("Фамилия, инициалы"); }))
            fail("stage 1 did not open", s);
        s.drain(kQuietMs);
        std::string shown;
        const std::uint64_t before = s.bytesRead();
        for (const char c : std::string(kTyped)) {
            shown += c;
            const std::int64_t t0 = PtySession::nowNs();
            s.send(std::string(1, c));
            if (!s.waitFor([&](const VtScreen& v) { return v.contains(shown); }))
                fail("typed text not shown", s);
            latency.push_back(ms(PtySession::nowNs() - t0));
            s.drain(kQuietMs);
        }
        bytesPerKey.push_back(static_cast<double>(s.bytesRead() - before) /
                              static_cast<double>(shown.size()));
        const std::int64_t t0 = PtySession::nowNs();
        s.send(kEsc);
        if (!s.waitFor([](const VtScreen& v) { return !v.contains("Фамилия, инициалы"); }))
            fail("Esc did not close the dialog", s);
        esc.push_back(ms(PtySession::nowNs() - t0));
        s.drain(kQuietMs);
        s.send(kAltX);
        if (!s.waitExit()) fail("did not exit", s);
    }
    std::printf("Typing into a field of stage 1, %d rounds of %zu keys\n", o.rounds,
                sizeof kTyped - 1);
    std::printf("  key to screen    %7.3f ms median, %.3f ms max\n", median(latency),
                maxOf(latency));
    std::printf("  bytes per key    %7.1f median, %.1f max\n", median(bytesPerKey),
                maxOf(bytesPerKey));
    std::printf("  lone Esc closes  %7.3f ms median, %.3f ms max\n", median(esc), maxOf(esc));
}

// The whole chain of seven stages with the worked values, then the report.
class Session {
public:
    explicit Session(PtySession& s) : s_(s) {}

    void waitText(const std::string& text) {
        if (!s_.waitFor([&](const VtScreen& v) { return v.contains(text); }))
            fail(("timed out waiting for " + text).c_str(), s_);
    }
    // Types the values into a stage dialog whose focus is on its second
    // field, presses "Задано" and waits for the results.
    void give(const std::string& title, const std::vector<std::string>& values) {
        s_.send("\x1b[Z");
        for (const std::string& v : values) s_.send(v + "\t");
        s_.send("\r");
        waitText(title);
    }

    void run() {
        waitText("Alt-X Exit");
        s_.send(
            "\x1b"
            "1");
        waitText("Фамилия, инициалы");
        s_.send("ХТ-31\t10000\t10\t40\x1b[Z\x1b[Z\x1b[Z\x1b[ZИванов И.И.\r");
        waitText("7500");
        s_.send("\t\t\t\t\t\t\r");
        waitText("Расчет 2");
        give("Расчет 2/Результаты", {"180", "60", "1", "1", "1", "2", "3", "5"});
        s_.send("\r");
        waitText("Длина греющих трубок");
        give("Расчет 3/Результаты", {"2020", "2150", "2300", "4.6", "1.8", "0.25", "900", "950",
                                     "985", "1100", "1150", "1250", "4"});
        s_.send("\r");
        waitText("теплоперед.");
        give("Расчет 4/Результаты",
             {"152", "119", "72", "1000", "900", "800", "2000", "1500", "1000"});
        s_.send("\r");
        waitText("Т/емкость р-ра в 1 корп.");
        give("Результаты расчета 5",
             {"2790", "2760", "2730", "755", "620", "525", "0", "0", "0", "0", "2760", "2730",
              "2610", "3.8", "3.6", "3.2", "3.9", "1.03"});
        s_.send("\r");
        waitText("Толщина накипи");
        give("Расчет 6/Результаты",
             {"2.5", "1.2", "0.25", "2100000", "2200000", "2300000", "0.0005", "0.0008", "0.002",
              "0.6", "0.6", "0.6", "0.07", "0.07", "0.07", "0.0005", "0.002", "2", "46.5"});
        s_.send("\r");
        waitText("Нар. диам. гр. трубок");
        s_.send("\x1b[Z0.038\r");
        waitText("Количество греющих трубок");
        s_.send("\r");
        s_.waitFor([](const VtScreen& v) { return !v.contains("Количество греющих трубок"); });
        s_.send("\x1bp");
        waitText("Подготовьте принтер к работе и нажмите ввод");
        s_.send("\r");
        s_.waitFor([](const VtScreen& v) {
            return !v.contains("Подготовьте принтер к работе и нажмите ввод");
        });
        s_.drain(kQuietMs);
        s_.send(kAltX);
        if (!s_.waitExit()) fail("did not exit", s_);
    }

private:
    PtySession& s_;
};

void session(const Options& o, const std::string& dir) {
    constexpr int kRuns = 5;
    std::vector<double> rss;
    for (int i = 0; i < kRuns; ++i) {
        std::filesystem::remove(dir + "/PRN");
        PtySession s(o.program, dir, 80, 25, o.lang);
        Session(s).run();
        if (std::filesystem::file_size(dir + "/PRN") == 0) fail("no report written", s);
        rss.push_back(static_cast<double>(s.maxRssKiB()));
    }
    std::printf("Whole session (seven stages and the report), %d runs\n", kRuns);
    std::printf("  peak memory      %7.0f KiB median, %.0f KiB max\n", median(rss), maxOf(rss));
}

struct SizeRun {
    double frameMs, frameBytes, redrawMs, redrawBytes;
};

// First frame at the size; then a resize to 60x20 and back, and the full
// redraw at the size.
SizeRun sizeRun(const Options& o, const std::string& dir, Size size) {
    PtySession s(o.program, dir, size.width, size.height, o.lang);
    if (!s.waitFor(firstScreenShown)) fail("no first screen", s);
    SizeRun r{};
    r.frameMs = ms(s.elapsedNs());
    s.drain(kQuietMs);
    r.frameBytes = static_cast<double>(s.bytesRead());
    s.resize(60, 20);
    if (!s.waitFor(firstScreenShown)) fail("no redraw at 60x20", s);
    s.drain(kQuietMs);
    const std::uint64_t before = s.bytesRead();
    const std::int64_t t0 = PtySession::nowNs();
    s.resize(size.width, size.height);
    if (!s.waitFor(firstScreenShown)) fail("no redraw after the resize", s);
    r.redrawMs = ms(PtySession::nowNs() - t0);
    s.drain(kQuietMs);
    r.redrawBytes = static_cast<double>(s.bytesRead() - before);
    s.send(kAltX);
    if (!s.waitExit()) fail("did not exit", s);
    return r;
}

void sizes(const Options& o, const std::string& dir) {
    std::printf("Sizes, %d alternating rounds (medians)\n", o.rounds);
    std::printf("  %-8s %9s %9s %10s %9s %10s %10s %8s %7s\n", "size", "frame ms", "bytes",
                "ns/cell", "redraw ms", "bytes", "ns/cell", "floor ms", "ratio");
    for (const Size size : {Size{80, 25}, Size{200, 60}, Size{400, 120}}) {
        std::vector<double> frame, frameBytes, redraw, redrawBytes, floorFrame, ratio;
        for (int round = 0; round < o.rounds; ++round) {
            SizeRun p{};
            StartRun f{};
            if (round % 2 == 0) {
                p = sizeRun(o, dir, size);
                f = startAndQuit(o, o.floor, dir, size);
            } else {
                f = startAndQuit(o, o.floor, dir, size);
                p = sizeRun(o, dir, size);
            }
            frame.push_back(p.frameMs);
            frameBytes.push_back(p.frameBytes);
            redraw.push_back(p.redrawMs);
            redrawBytes.push_back(p.redrawBytes);
            floorFrame.push_back(f.frameMs);
            ratio.push_back(p.frameMs / f.frameMs);
        }
        const double cells = size.width * size.height;
        char name[16];
        std::snprintf(name, sizeof name, "%dx%d", size.width, size.height);
        std::printf("  %-8s %9.3f %9.0f %10.1f %9.3f %10.0f %10.1f %8.3f %6.3fx\n", name,
                    median(frame), median(frameBytes), median(frame) * 1e6 / cells, median(redraw),
                    median(redrawBytes), median(redraw) * 1e6 / cells, median(floorFrame),
                    median(ratio));
    }
}

Options parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            o.rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--lang" && i + 1 < argc)
            o.lang = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            o.only = argv[++i];
        else
            positional.push_back(a);
    }
    if (positional.size() != 2) {
        std::fprintf(stderr,
                     "usage: %s CALCULATOR FLOOR [--rounds N] [--lang LANG] [--only SECTION]\n",
                     argv[0]);
        std::exit(2);
    }
    o.program = std::filesystem::absolute(positional[0]).string();
    o.floor = std::filesystem::absolute(positional[1]).string();
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    const std::string dir = workDir();
    if (o.runs("start")) startUp(o, dir);
    if (o.runs("typing")) typing(o, dir);
    if (o.runs("session")) session(o, dir);
    if (o.runs("sizes")) sizes(o, dir);
    std::filesystem::remove_all(dir);
    return 0;
}
