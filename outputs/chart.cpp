#include "outputs/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace chart {

namespace {

const char* const kColours[] = {"#c0392b", "#2471a3", "#229954", "#d68910",
                                "#7d3c98", "#17a589", "#a04000", "#5d6d7e"};

// The text of a tick at a multiple of step.
std::string tickText(double value, double step) {
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value) < step * 1e-6 ? 0 : value);
    return text;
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

}  // namespace

const char* colour(std::size_t index) { return kColours[index % std::size(kColours)]; }

double characters(const std::string& utf8Text) {
    return static_cast<double>(std::count_if(utf8Text.begin(), utf8Text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

Scale niceScale(double lo, double hi, double from, double to, bool fromZero) {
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

SvgAttribute at(std::string_view name, double v) { return {name, svgNumber(v)}; }

void text(SvgWriter& svg, double x, double y, std::string_view content, const char* anchor,
          double size, const char* weight) {
    svg.element("text",
                {at("x", x),
                 at("y", y),
                 {"text-anchor", anchor},
                 {"font-size", svgNumber(size)},
                 {"font-weight", weight}},
                content);
}

void line(SvgWriter& svg, double x1, double y1, double x2, double y2, const char* stroke,
          double width, const char* dash) {
    svg.element("line", {at("x1", x1),
                         at("y1", y1),
                         at("x2", x2),
                         at("y2", y2),
                         {"stroke", stroke},
                         at("stroke-width", width),
                         {"stroke-dasharray", dash}});
}

void background(SvgWriter& svg, double width, double height) {
    svg.element(
        "rect",
        {{"x", "0"}, {"y", "0"}, at("width", width), at("height", height), {"fill", "#ffffff"}});
}

void verticalAxis(SvgWriter& svg, const Area& a, const Scale& y, const std::string& title) {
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

void horizontalAxis(SvgWriter& svg, const Area& a, const Scale& x, const std::string& title,
                    const std::string& note) {
    for (double v = x.lo; v <= x.hi + x.step * 1e-9; v += x.step) {
        const double px = x.at(v);
        line(svg, px, a.top, px, a.bottom(), "#e5e5e5");
        line(svg, px, a.bottom(), px, a.bottom() + 5, "#000000");
        text(svg, px, a.bottom() + 18, tickText(v, x.step), "middle", 11);
    }
    // About the characters of a 10-pixel label that fit the width.
    const auto fitting = static_cast<std::size_t>(a.width / 5.8);
    text(svg, a.left + a.width / 2, a.bottom() + 34, title, "middle", 11, "bold");
    text(svg, a.left + a.width / 2, a.bottom() + 49, cut(note, fitting), "middle", 10);
}

}  // namespace chart
