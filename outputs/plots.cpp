#include "outputs/plots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>

#include "core/cp866.h"
#include "core/number_text.h"
#include "outputs/output_file.h"
#include "outputs/svg_writer.h"

namespace {

std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

// Signs code page 866 lacks.
constexpr const char* kSquared = "\u00B2";
constexpr const char* kDelta = "\u0394";

const char* const kColours[] = {"#c0392b", "#2471a3", "#229954", "#d68910",
                                "#7d3c98", "#17a589", "#a04000", "#5d6d7e"};

const char* const kFont = "DejaVu Sans, Arial, sans-serif";

// A sweep of more points draws its curves without a mark at each point.
constexpr std::size_t kMostMarkers = 1000;

// A value as the labels show it: four significant digits.
std::string shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// The characters of a UTF-8 text, for the width of a label.
double characters(const std::string& utf8Text) {
    return static_cast<double>(std::count_if(utf8Text.begin(), utf8Text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A plot area in pixels.
struct Area {
    double left, top, width, height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A linear scale from values to pixels, its ends and ticks at round values.
struct Scale {
    double lo = 0, hi = 1, step = 1;
    double from = 0, to = 1;  // pixels of lo and hi

    double at(double v) const { return from + (v - lo) / (hi - lo) * (to - from); }
};

// A scale over [lo, hi] widened to ticks of 1, 2 or 5 times a power of ten,
// about five of them.
Scale niceScale(double lo, double hi, double from, double to, bool fromZero = false) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0;
        hi = 1;
    }
    if (fromZero) lo = std::min(lo, 0.0);
    if (hi - lo < 1e-12 * std::max(1.0, std::fabs(hi))) {
        const double pad = std::max(1.0, std::fabs(hi)) * 0.05;
        lo -= pad;
        hi += pad;
        if (fromZero) lo = std::min(lo + pad, 0.0);
    }
    const double raw = (hi - lo) / 5;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    double step = power;
    for (const double m : {2.0, 5.0, 10.0})
        if (raw > step) step = m * power;
    Scale s;
    s.step = step;
    s.lo = std::floor(lo / step) * step;
    s.hi = std::ceil(hi / step) * step;
    s.from = from;
    s.to = to;
    return s;
}

// The text of a tick at a multiple of step.
std::string tickText(double value, double step) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value) < step * 1e-6 ? 0 : value);
    return text;
}

SvgAttribute at(std::string_view name, double v) { return {name, svgNumber(v)}; }

void text(SvgWriter& svg, double x, double y, std::string_view content,
          const char* anchor = "middle", double size = 12, const char* weight = "normal") {
    svg.element("text",
                {at("x", x),
                 at("y", y),
                 {"text-anchor", anchor},
                 {"font-size", svgNumber(size)},
                 {"font-weight", weight}},
                content);
}

void line(SvgWriter& svg, double x1, double y1, double x2, double y2, const char* stroke,
          double width = 1, const char* dash = "none") {
    svg.element("line", {at("x1", x1),
                         at("y1", y1),
                         at("x2", x2),
                         at("y2", y2),
                         {"stroke", stroke},
                         at("stroke-width", width),
                         {"stroke-dasharray", dash}});
}

// The vertical axis with its ticks, grid lines and title, and the frame.
void valueAxis(SvgWriter& svg, const Area& a, const Scale& y, const std::string& title) {
    for (double v = y.lo; v <= y.hi + y.step * 1e-9; v += y.step) {
        const double py = y.at(v);
        line(svg, a.left, py, a.right(), py, "#e5e5e5");
        line(svg, a.left - 5, py, a.left, py, "#000000");
        text(svg, a.left - 8, py + 4, tickText(v, y.step), "end", 11);
    }
    svg.element("rect", {at("x", a.left),
                         at("y", a.top),
                         at("width", a.width),
                         at("height", a.height),
                         {"fill", "none"},
                         {"stroke", "#000000"}});
    const double cx = a.left - 48, cy = a.top + a.height / 2;
    svg.element("text",
                {at("x", cx),
                 at("y", cy),
                 {"text-anchor", "middle"},
                 {"font-size", "12"},
                 {"transform", "rotate(-90 " + svgNumber(cx) + " " + svgNumber(cy) + ")"}},
                title);
}

// A text cut to at most the given characters, "..." marking the cut.
std::string cut(const std::string& utf8Text, std::size_t most) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8Text.size(); ++i)
        if ((static_cast<unsigned char>(utf8Text[i]) & 0xC0) != 0x80 && ++chars > most - 1 &&
            i + 1 < utf8Text.size())
            return utf8Text.substr(0, i) + "...";
    return utf8Text;
}

// The horizontal value axis of a sweep, titled with the key and under it
// what the dialog shows about the field.
void keyAxis(SvgWriter& svg, const Area& a, const Scale& x, const SweepAxis& key) {
    for (double v = x.lo; v <= x.hi + x.step * 1e-9; v += x.step) {
        const double px = x.at(v);
        line(svg, px, a.top, px, a.bottom(), "#e5e5e5");
        line(svg, px, a.bottom(), px, a.bottom() + 5, "#000000");
        text(svg, px, a.bottom() + 18, tickText(v, x.step), "middle", 11);
    }
    // About the characters of a 10-pixel label that fit the width.
    const auto fitting = static_cast<std::size_t>(a.width / 5.8);
    text(svg, a.left + a.width / 2, a.bottom() + 34, key.key, "middle", 11, "bold");
    text(svg, a.left + a.width / 2, a.bottom() + 49, cut(key.label, fitting), "middle", 10);
}

// The temperature levels of an effect, in the order the solution meets them.
struct Level {
    const char* name;  // code page 866
    const double* values;
};

void temperatureProfile(SvgWriter& svg, const Area& a, const ChainRecords& c) {
    const Stage4Result& r = c.stage4Result;
    const Level levels[] = {{"Греющий пар"_cp, r.steamTemp},
                            {"Раствор в трубках"_cp, r.tubeBoilingTemp},
                            {"Раствор на верхнем уровне"_cp, r.surfaceBoilingTemp},
                            {"Вторичный пар"_cp, r.secondaryVaporTemp}};
    constexpr int kLevels = 4, kEffects = 3;
    double lo = r.steamTemp[0], hi = r.steamTemp[0];
    for (const Level& l : levels)
        for (int k = 0; k < kEffects; ++k) {
            lo = std::min(lo, l.values[k]);
            hi = std::max(hi, l.values[k]);
        }
    const Scale y = niceScale(lo, hi, a.bottom(), a.top);
    valueAxis(svg, a, y, utf8("Температура, °C"_cp));
    text(svg, a.left + a.width / 2, a.top - 14, utf8("Температуры по корпусам"_cp), "middle", 14,
         "bold");

    const double column = a.width / kEffects, slot = column / kLevels;
    // The ends of the level of effect k, l.
    const auto ends = [&](int k, int l) {
        const double x0 = a.left + k * column;
        return std::pair{x0 + l * slot + 6, x0 + (l + 1) * slot - 6};
    };
    std::string path;
    for (int k = 0; k < kEffects; ++k)
        for (int l = 0; l < kLevels; ++l) {
            const auto [xa, xb] = ends(k, l);
            const std::string py = svgNumber(y.at(levels[l].values[k]));
            path += (path.empty() ? "M " : " L ") + svgNumber(xa) + " " + py + " L " +
                    svgNumber(xb) + " " + py;
        }
    svg.element(
        "path",
        {{"d", path}, {"fill", "none"}, {"stroke", "#999999"}, {"stroke-dasharray", "4 3"}});
    // The differences between neighbouring levels, each kind in a colour.
    const struct {
        const char* name;  // code page 866
        const char* colour;
    } marks[] = {{"tпол - полезная разность температур"_cp, kColours[4]},
                 {"гидр - гидростатическая депрессия"_cp, kColours[5]},
                 {"депр - температурная депрессия"_cp, kColours[6]}};
    for (int k = 0; k < kEffects; ++k) {
        const double x0 = a.left + k * column;
        if (k > 0) line(svg, x0, a.top, x0, a.bottom(), "#b0b0b0", 1, "2 3");
        text(svg, x0 + column / 2, a.bottom() + 18, utf8("Корпус "_cp) + std::to_string(k + 1));
        for (int l = 0; l < kLevels; ++l) {
            const double t = levels[l].values[k], py = y.at(t);
            const auto [xa, xb] = ends(k, l);
            svg.open("g", {{"class", "level"}});
            svg.element("title", {},
                        utf8("Корпус "_cp) + std::to_string(k + 1) + ": " + utf8(levels[l].name) +
                            " " + shortestText(t) + utf8(" °C"_cp));
            line(svg, xa, py, xb, py, kColours[l], 3);
            svg.close();
            text(svg, xa, py - 6, shown(t), "start", 10);
        }
        for (int m = 0; m < 3; ++m) {
            const double t1 = levels[m].values[k], t2 = levels[m + 1].values[k];
            const double px = x0 + (m + 1) * slot, y1 = y.at(t1), y2 = y.at(t2);
            svg.open("g", {{"class", "difference"}});
            svg.element("title", {},
                        utf8("Корпус "_cp) + std::to_string(k + 1) + ": " + kDelta +
                            utf8(marks[m].name) + " " + shortestText(t1 - t2) + utf8(" °C"_cp));
            svg.element("line", {at("x1", px),
                                 at("y1", y1),
                                 at("x2", px),
                                 at("y2", y2),
                                 {"stroke", marks[m].colour},
                                 {"marker-start", "url(#arrow)"},
                                 {"marker-end", "url(#arrow)"}});
            svg.close();
            // The value stands left of the arrow, below the upper level; a
            // short arrow has it below its lower end.
            constexpr double kShortest = 14;
            const double ly =
                std::fabs(y2 - y1) < kShortest ? std::max(y1, y2) + 13 : (y1 + y2) / 2 + 4;
            svg.element("text",
                        {at("x", px - 3),
                         at("y", ly),
                         {"text-anchor", "end"},
                         {"font-size", "9"},
                         {"fill", marks[m].colour}},
                        shown(t1 - t2));
        }
    }
    double lx = a.left;
    for (int l = 0; l < kLevels; ++l) {
        line(svg, lx, a.bottom() + 40, lx + 18, a.bottom() + 40, kColours[l], 3);
        const std::string name = utf8(levels[l].name);
        text(svg, lx + 22, a.bottom() + 44, name, "start", 11);
        lx += 40 + 6.2 * characters(name);
    }
    lx = a.left;
    for (const auto& m : marks) {
        line(svg, lx + 9, a.bottom() + 54, lx + 9, a.bottom() + 68, m.colour, 2);
        const std::string name = kDelta + utf8(m.name);
        svg.element(
            "text",
            {at("x", lx + 16), at("y", a.bottom() + 65), {"font-size", "10"}, {"fill", m.colour}},
            name);
        lx += 30 + 5.6 * characters(name);
    }
}

void surfaceBars(SvgWriter& svg, const Area& a, const DesignSummary& s) {
    const double hi = *std::max_element(s.surface.begin(), s.surface.end());
    const Scale y = niceScale(0, hi, a.bottom(), a.top, true);
    valueAxis(svg, a, y, utf8("Поверхность F, м"_cp) + kSquared);
    text(svg, a.left + a.width / 2, a.top - 14, utf8("Поверхности теплообмена"_cp), "middle", 14,
         "bold");
    const double column = a.width / 3;
    for (int k = 0; k < 3; ++k) {
        const double f = s.surface[static_cast<std::size_t>(k)];
        const double x = a.left + k * column + column * 0.2, top = y.at(f);
        svg.open("g", {{"class", "bar"}});
        svg.element("title", {},
                    utf8("Корпус "_cp) + std::to_string(k + 1) + ": F = " + shortestText(f) +
                        utf8(" м"_cp) + kSquared);
        svg.element("rect", {at("x", x),
                             at("y", std::min(top, y.at(0))),
                             at("width", column * 0.6),
                             at("height", std::fabs(y.at(0) - top)),
                             {"fill", kColours[1]}});
        svg.close();
        text(svg, x + column * 0.3, top - 6, shown(f), "middle", 11);
        text(svg, x + column * 0.3, a.bottom() + 18, std::to_string(k + 1));
    }
    text(svg, a.left + a.width / 2, a.bottom() + 36, utf8("Корпус"_cp));
    text(svg, a.left + a.width / 2, a.bottom() + 56,
         utf8("разброс "_cp) + shown(s.surfaceSpread * 100) + " %", "middle", 11);
}

// An arrow head for both ends of a marked difference.
void arrowMarker(SvgWriter& svg) {
    svg.open("defs", {});
    svg.open("marker", {{"id", "arrow"},
                        {"viewBox", "0 0 10 10"},
                        {"refX", "5"},
                        {"refY", "5"},
                        {"markerWidth", "6"},
                        {"markerHeight", "6"},
                        {"orient", "auto-start-reverse"}});
    svg.element("path", {{"d", "M 0 0 L 10 5 L 0 10 z"}, {"fill", "#555555"}});
    svg.close();
    svg.close();
}

void background(SvgWriter& svg, double width, double height) {
    svg.element(
        "rect",
        {{"x", "0"}, {"y", "0"}, at("width", width), at("height", height), {"fill", "#ffffff"}});
}

// One figure of the points of a sweep.
struct Figure {
    std::string title;
    double SweepPlotPoint::*value;
};

void sweepPanel(SvgWriter& svg, const Area& a, const SweepGrid& grid,
                const std::vector<SweepPlotPoint>& points, const Figure& figure) {
    const SweepAxis& first = grid.axes.front();
    const std::size_t groups = grid.pointCount / first.values.size();
    double lo = INFINITY, hi = -INFINITY;
    for (const SweepPlotPoint& p : points)
        if (p.shown && std::isfinite(p.*figure.value)) {
            lo = std::min(lo, p.*figure.value);
            hi = std::max(hi, p.*figure.value);
        }
    const auto [xlo, xhi] = std::minmax_element(first.values.begin(), first.values.end());
    const Scale x = niceScale(*xlo, *xhi, a.left, a.right());
    const Scale y = niceScale(lo, hi, a.bottom(), a.top);
    valueAxis(svg, a, y, figure.title);
    keyAxis(svg, a, x, first);

    // The first key's values in increasing order.
    std::vector<std::size_t> order(first.values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return first.values[i] < first.values[j];
    });
    const bool markers = grid.pointCount <= kMostMarkers;
    for (std::size_t g = 0; g < groups; ++g) {
        const char* colour = kColours[g % std::size(kColours)];
        svg.open("g", {{"class", "curve"}, {"stroke", colour}, {"fill", colour}});
        std::string path;
        bool drawing = false;
        for (const std::size_t i : order) {
            const SweepPlotPoint& p = points[i * groups + g];
            const double v = p.*figure.value;
            if (!p.shown || !std::isfinite(v)) {
                drawing = false;
                continue;
            }
            path += (drawing ? " L " : " M ") + svgNumber(x.at(first.values[i])) + " " +
                    svgNumber(y.at(v));
            drawing = true;
        }
        if (!path.empty())
            svg.element("path", {{"d", path}, {"fill", "none"}, {"stroke-width", "2"}});
        for (const std::size_t i : order) {
            const SweepPlotPoint& p = points[i * groups + g];
            if (!markers || !p.shown || !std::isfinite(p.*figure.value)) continue;
            svg.open(
                "circle",
                {at("cx", x.at(first.values[i])), at("cy", y.at(p.*figure.value)), {"r", "3"}});
            svg.element("title", {},
                        first.key + " = " + first.texts[i] + ": " + shortestText(p.*figure.value));
            svg.close();
        }
        svg.close();
    }
}

// The values of the other keys that a curve of the sweep holds.
std::string curveName(const SweepGrid& grid, std::size_t group) {
    std::string name;
    for (std::size_t a = 1; a < grid.axes.size(); ++a) {
        if (!name.empty()) name += ", ";
        name += grid.axes[a].key + " = " + grid.axes[a].texts[grid.valueIndex(group, a)];
    }
    return name;
}

}  // namespace

std::string designPlot(const DesignRun& run) {
    constexpr double kWidth = 960, kHeight = 540;
    SvgWriter svg(kWidth, kHeight);
    background(svg, kWidth, kHeight);
    arrowMarker(svg);
    svg.open("g", {{"font-family", kFont}});
    temperatureProfile(svg, {80, 50, 600, 380}, run.chain());
    if (run.summary) surfaceBars(svg, {770, 50, 150, 380}, *run.summary);
    svg.close();
    return svg.finish();
}

SweepPlotPoint plotPoint(const DesignRun& run) {
    SweepPlotPoint p;
    if (!run.summary) return p;
    const DesignSummary& s = *run.summary;
    p.shown = true;
    p.surface = (s.surface[0] + s.surface[1] + s.surface[2]) / 3;
    p.steamFlow = s.heatingSteamFlow;
    p.economy = s.steamEconomy;
    p.tubeCount = s.tubeCount;
    return p;
}

std::string sweepPlot(const SweepGrid& grid, const std::vector<SweepPlotPoint>& points) {
    constexpr double kWidth = 1000, kPanelWidth = 380, kPanelHeight = 240;
    const std::size_t groups = grid.pointCount / grid.axes.front().values.size();
    constexpr std::size_t kLegendRows = 8;
    const std::size_t legendRows = grid.axes.size() > 1 ? std::min(groups, kLegendRows) + 1 : 0;
    const double height = 2 * (kPanelHeight + 110) + 20 + 16 * static_cast<double>(legendRows);
    SvgWriter svg(kWidth, height);
    background(svg, kWidth, height);
    svg.open("g", {{"font-family", kFont}});
    const Figure figures[] = {
        {utf8("Поверхность F (средняя), м"_cp) + kSquared, &SweepPlotPoint::surface},
        {utf8("Расход греющего пара D, кг/ч"_cp), &SweepPlotPoint::steamFlow},
        {utf8("Экономия пара W/D, кг/кг"_cp), &SweepPlotPoint::economy},
        {utf8("Число греющих трубок"_cp), &SweepPlotPoint::tubeCount}};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        // Two panels a row.
        const std::size_t row = i / 2, column = i % 2;
        const Area a{100 + static_cast<double>(column) * (kPanelWidth + 110),
                     40 + static_cast<double>(row) * (kPanelHeight + 110), kPanelWidth,
                     kPanelHeight};
        text(svg, a.left + a.width / 2, a.top - 12, figures[i].title, "middle", 13, "bold");
        sweepPanel(svg, a, grid, points, figures[i]);
    }
    if (legendRows) {
        double y = 2 * (kPanelHeight + 110) + 20;
        for (std::size_t g = 0; g < std::min(groups, kLegendRows); ++g, y += 16) {
            line(svg, 100, y - 4, 124, y - 4, kColours[g % std::size(kColours)], 2);
            text(svg, 130, y, curveName(grid, g), "start", 11);
        }
        if (groups > kLegendRows)
            text(svg, 130, y, utf8("и еще кривых: "_cp) + std::to_string(groups - kLegendRows),
                 "start", 11);
    }
    svg.close();
    return svg.finish();
}

bool writePlotFile(const std::string& path, const std::string& svg, std::FILE* err) {
    std::string reason;
    if (writeReportFile(path, svg, nullptr, reason)) return true;
    std::fprintf(err, "%s%s: %s\n", cp866::toUtf8("График не записан в "_cp).c_str(), path.c_str(),
                 reason.c_str());
    return false;
}
