#include "outputs/sweep_plot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/number_text.h"
#include "outputs/chart.h"
#include "outputs/svg_writer.h"

namespace {

using chart::Area;
using chart::at;
using chart::line;
using chart::Scale;
using chart::text;

std::string utf8(const char* cp866Text) { return cp866::toUtf8(cp866Text); }

// A sweep of more points draws its curves without a mark at each point.
constexpr std::size_t kMostMarkers = 1000;

// One figure of the points of a sweep.
struct Figure {
    std::string title;
    std::size_t panel;
};

// The points of a bucket in increasing order of the first key's values.
std::vector<std::pair<std::uint32_t, double>> keptPoints(const SweepPlotPoints& points,
                                                         const SweepPlotPoints::Bucket& k) {
    if (k.low == k.high) return {{k.low, k.lowValue}};
    if (points.rankOf(k.low) < points.rankOf(k.high))
        return {{k.low, k.lowValue}, {k.high, k.highValue}};
    return {{k.high, k.highValue}, {k.low, k.lowValue}};
}

void sweepPanel(SvgWriter& svg, const Area& a, const SweepGrid& grid, const SweepPlotPoints& points,
                const Figure& figure) {
    const SweepAxis& first = grid.axes.front();
    double lo = INFINITY, hi = -INFINITY;
    for (std::size_t g = 0; g < points.curves(); ++g)
        for (std::size_t b = 0; b < points.buckets(); ++b) {
            const SweepPlotPoints::Bucket& k = points.bucket(figure.panel, g, b);
            if (!k.shown) continue;
            lo = std::min(lo, k.lowValue);
            hi = std::max(hi, k.highValue);
        }
    const Scale x =
        chart::niceScale(points.firstKeyLeast(), points.firstKeyGreatest(), a.left, a.right());
    const Scale y = chart::niceScale(lo, hi, a.bottom(), a.top);
    chart::verticalAxis(svg, a, y, figure.title);
    chart::horizontalAxis(svg, a, x, first.key, first.label);

    const bool markers = grid.pointCount <= kMostMarkers;
    // A thinned bucket where a point did not run through stands apart.
    const bool thinned = points.thinned();
    for (std::size_t g = 0; g < points.curves(); ++g) {
        const char* colour = chart::colour(g);
        svg.open("g", {{"class", "curve"}, {"stroke", colour}, {"fill", colour}});
        std::string path;
        bool drawing = false;
        for (std::size_t b = 0; b < points.buckets(); ++b) {
            const SweepPlotPoints::Bucket& k = points.bucket(figure.panel, g, b);
            if (!k.shown || (thinned && k.gap)) drawing = false;
            if (!k.shown) continue;
            for (const auto& [i, v] : keptPoints(points, k)) {
                path += (drawing ? " L " : " M ") + svgNumber(x.at(first.value(i))) + " " +
                        svgNumber(y.at(v));
                drawing = true;
            }
            if (thinned && k.gap) drawing = false;
        }
        if (!path.empty())
            svg.element("path", {{"d", path}, {"fill", "none"}, {"stroke-width", "2"}});
        for (std::size_t b = 0; markers && b < points.buckets(); ++b) {
            const SweepPlotPoints::Bucket& k = points.bucket(figure.panel, g, b);
            if (!k.shown) continue;
            const double cx = x.at(first.value(k.low)), cy = y.at(k.lowValue);
            if (k.lowConverged)
                svg.open("circle", {at("cx", cx), at("cy", cy), {"r", "3"}});
            else
                svg.open("circle", {at("cx", cx), at("cy", cy), {"r", "3"}, {"fill", "white"}});
            svg.element("title", {},
                        first.key + " = " + first.text(k.low) + ": " + shortestText(k.lowValue) +
                            (k.lowConverged ? "" : utf8(" (не сошелся)"_cp)));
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
        name += grid.axes[a].key + " = " + grid.axes[a].text(grid.valueIndex(group, a));
    }
    return name;
}

}  // namespace

std::string sweepPlot(const SweepGrid& grid, const SweepPlotPoints& points) {
    constexpr double kWidth = 1000, kPanelWidth = 380, kPanelHeight = 240;
    const std::size_t groups = grid.pointCount / grid.axes.front().count();
    constexpr std::size_t kLegendRows = 8;
    const std::size_t curveRows = grid.axes.size() > 1 ? std::min(groups, kLegendRows) + 1 +
                                                             (groups > points.curves() ? 1 : 0)
                                                       : 0;
    const bool hollow = grid.pointCount <= kMostMarkers && points.anyUnconverged();
    const std::size_t legendRows = curveRows + (hollow ? 1 : 0);
    const double height = 2 * (kPanelHeight + 110) + 20 + 16 * static_cast<double>(legendRows);
    SvgWriter svg(kWidth, height);
    chart::background(svg, kWidth, height);
    svg.open("g", {{"font-family", chart::kFont}});
    std::vector<Figure> figures(kPlotPanels);
    for (const SummaryFigure& f : summaryFigures())
        if (f.plotPanel > 0) {
            const auto panel = static_cast<std::size_t>(f.plotPanel - 1);
            figures[panel] = {f.plotTitle, panel};
        }
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Two panels a row.
        const std::size_t row = i / 2, column = i % 2;
        const Area a{100 + static_cast<double>(column) * (kPanelWidth + 110),
                     40 + static_cast<double>(row) * (kPanelHeight + 110), kPanelWidth,
                     kPanelHeight};
        text(svg, a.left + a.width / 2, a.top - 12, figures[i].title, "middle", 13, "bold");
        sweepPanel(svg, a, grid, points, figures[i]);
    }
    double y = 2 * (kPanelHeight + 110) + 20;
    if (curveRows) {
        for (std::size_t g = 0; g < std::min(groups, kLegendRows); ++g, y += 16) {
            line(svg, 100, y - 4, 124, y - 4, chart::colour(g), 2);
            text(svg, 130, y, curveName(grid, g), "start", 11);
        }
        if (groups > kLegendRows) {
            text(svg, 130, y, utf8("и еще кривых: "_cp) + std::to_string(groups - kLegendRows),
                 "start", 11);
            y += 16;
        }
        if (groups > points.curves()) {
            text(svg, 130, y,
                 utf8("показаны первые "_cp) + std::to_string(points.curves()) + utf8(" из "_cp) +
                     std::to_string(groups),
                 "start", 11);
            y += 16;
        }
    }
    if (hollow) {
        svg.element(
            "circle",
            {at("cx", 112), at("cy", y - 4), {"r", "3"}, {"fill", "white"}, {"stroke", "#555555"}});
        text(svg, 130, y,
             utf8("полая точка: поверхности корпусов не сошлись (первое приближение без "
                  "--iterate или --iterate без схождения)"_cp),
             "start", 11);
    }
    svg.close();
    return svg.finish();
}
