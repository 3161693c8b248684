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

void sweepPanel(SvgWriter& svg, const Area& a, const SweepGrid& grid,
                const std::vector<SweepPlotPoint>& points, const Figure& figure) {
    const SweepAxis& first = grid.axes.front();
    const std::size_t groups = grid.pointCount / first.values.size();
    double lo = INFINITY, hi = -INFINITY;
    for (const SweepPlotPoint& p : points)
        if (p.shown && std::isfinite(p.value[figure.panel])) {
            lo = std::min(lo, p.value[figure.panel]);
            hi = std::max(hi, p.value[figure.panel]);
        }
    const auto [xlo, xhi] = std::minmax_element(first.values.begin(), first.values.end());
    const Scale x = chart::niceScale(*xlo, *xhi, a.left, a.right());
    const Scale y = chart::niceScale(lo, hi, a.bottom(), a.top);
    chart::verticalAxis(svg, a, y, figure.title);
    chart::horizontalAxis(svg, a, x, first.key, first.label);

    // The first key's values in increasing order.
    std::vector<std::size_t> order(first.values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return first.values[i] < first.values[j];
    });
    const bool markers = grid.pointCount <= kMostMarkers;
    for (std::size_t g = 0; g < groups; ++g) {
        const char* colour = chart::colour(g);
        svg.open("g", {{"class", "curve"}, {"stroke", colour}, {"fill", colour}});
        std::string path;
        bool drawing = false;
        for (const std::size_t i : order) {
            const SweepPlotPoint& p = points[i * groups + g];
            const double v = p.value[figure.panel];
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
            if (!markers || !p.shown || !std::isfinite(p.value[figure.panel])) continue;
            const double cx = x.at(first.values[i]), cy = y.at(p.value[figure.panel]);
            if (p.converged)
                svg.open("circle", {at("cx", cx), at("cy", cy), {"r", "3"}});
            else
                svg.open("circle", {at("cx", cx), at("cy", cy), {"r", "3"}, {"fill", "white"}});
            svg.element("title", {},
                        first.key + " = " + first.texts[i] + ": " +
                            shortestText(p.value[figure.panel]) +
                            (p.converged ? "" : utf8(" (не сошелся)"_cp)));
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

SweepPlotPoint plotPoint(const DesignRun& run) {
    SweepPlotPoint p;
    if (!run.summary) return p;
    const DesignSummary& s = *run.summary;
    p.shown = true;
    p.converged = run.converged.value_or(true);
    for (const SummaryFigure& f : summaryFigures()) {
        if (f.plotPanel == 0) continue;
        double sum = 0;
        for (int k = 0; k < f.effects; ++k) sum += f.value(s, k);
        p.value[static_cast<std::size_t>(f.plotPanel - 1)] = sum / f.effects;
    }
    return p;
}

std::string sweepPlot(const SweepGrid& grid, const std::vector<SweepPlotPoint>& points) {
    constexpr double kWidth = 1000, kPanelWidth = 380, kPanelHeight = 240;
    const std::size_t groups = grid.pointCount / grid.axes.front().values.size();
    constexpr std::size_t kLegendRows = 8;
    const std::size_t curveRows = grid.axes.size() > 1 ? std::min(groups, kLegendRows) + 1 : 0;
    const bool hollow = grid.pointCount <= kMostMarkers &&
                        std::any_of(points.begin(), points.end(), [](const SweepPlotPoint& p) {
                            return p.shown && !p.converged;
                        });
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
