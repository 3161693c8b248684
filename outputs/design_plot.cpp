#include "outputs/design_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "core/cp866.h"
#include "core/number_text.h"
#include "outputs/chart.h"
#include "outputs/svg_writer.h"

namespace {

using chart::Area;
using chart::at;
using chart::kSquared;
using chart::line;
using chart::Scale;
using chart::text;

std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

// A sign code page 866 lacks.
constexpr const char* kDelta = "\u0394";

// A value as the labels show it: four significant digits.
std::string shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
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
    const Scale y = chart::niceScale(lo, hi, a.bottom(), a.top);
    chart::verticalAxis(svg, a, y, utf8("Температура, °C"_cp));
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
    } marks[] = {{"tпол - полезная разность температур"_cp, chart::colour(4)},
                 {"гидр - гидростатическая депрессия"_cp, chart::colour(5)},
                 {"депр - температурная депрессия"_cp, chart::colour(6)}};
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
            line(svg, xa, py, xb, py, chart::colour(l), 3);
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
        line(svg, lx, a.bottom() + 40, lx + 18, a.bottom() + 40, chart::colour(l), 3);
        const std::string name = utf8(levels[l].name);
        text(svg, lx + 22, a.bottom() + 44, name, "start", 11);
        lx += 40 + 6.2 * chart::characters(name);
    }
    lx = a.left;
    for (const auto& m : marks) {
        line(svg, lx + 9, a.bottom() + 54, lx + 9, a.bottom() + 68, m.colour, 2);
        const std::string name = kDelta + utf8(m.name);
        svg.element(
            "text",
            {at("x", lx + 16), at("y", a.bottom() + 65), {"font-size", "10"}, {"fill", m.colour}},
            name);
        lx += 30 + 5.6 * chart::characters(name);
    }
}

// The surfaces the effects need; hollow bars when they do not agree.
void surfaceBars(SvgWriter& svg, const Area& a, const DesignSummary& s, bool converged) {
    const double hi = *std::max_element(s.surface.begin(), s.surface.end());
    const Scale y = chart::niceScale(0, hi, a.bottom(), a.top, true);
    chart::verticalAxis(svg, a, y, utf8("Поверхность F, м"_cp) + kSquared);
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
        if (converged)
            svg.element("rect", {at("x", x),
                                 at("y", std::min(top, y.at(0))),
                                 at("width", column * 0.6),
                                 at("height", std::fabs(y.at(0) - top)),
                                 {"fill", chart::colour(1)}});
        else
            svg.element("rect", {at("x", x),
                                 at("y", std::min(top, y.at(0))),
                                 at("width", column * 0.6),
                                 at("height", std::fabs(y.at(0) - top)),
                                 {"fill", "white"},
                                 {"stroke", chart::colour(1)},
                                 {"stroke-width", "2"}});
        svg.close();
        text(svg, x + column * 0.3, top - 6, shown(f), "middle", 11);
        text(svg, x + column * 0.3, a.bottom() + 18, std::to_string(k + 1));
    }
    text(svg, a.left + a.width / 2, a.bottom() + 36, utf8("Корпус"_cp));
    text(svg, a.left + a.width / 2, a.bottom() + 56,
         utf8("разброс "_cp) + shown(s.surfaceSpread * 100) + " %", "middle", 11);
    if (!converged)
        text(svg, a.left + a.width / 2, a.bottom() + 74, utf8("полые: поверхности не сошлись"_cp),
             "middle", 11);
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

}  // namespace

std::string designPlot(const DesignRun& run) {
    constexpr double kWidth = 960, kHeight = 540;
    SvgWriter svg(kWidth, kHeight);
    chart::background(svg, kWidth, kHeight);
    arrowMarker(svg);
    svg.open("g", {{"font-family", chart::kFont}});
    temperatureProfile(svg, {80, 50, 600, 380}, run.chain());
    if (run.summary)
        surfaceBars(svg, {770, 50, 150, 380}, *run.summary, run.converged.value_or(true));
    svg.close();
    return svg.finish();
}
