#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "outputs/svg_writer.h"

// What the plots are drawn with: plot areas, linear scales with round ticks,
// axes, texts, lines, the palette and the font.
namespace chart {

// The font of every text.
inline constexpr const char* kFont = "DejaVu Sans, Arial, sans-serif";
// A sign code page 866 lacks.
inline constexpr const char* kSquared = "\u00B2";

// The colour of a curve or mark: eight in turn.
const char* colour(std::size_t index);

// The characters of a UTF-8 text, for the width of a label.
double characters(const std::string& utf8Text);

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
// about five of them; with fromZero its low end is 0 or below.
Scale niceScale(double lo, double hi, double from, double to, bool fromZero = false);

// A numeric attribute.
SvgAttribute at(std::string_view name, double v);

void text(SvgWriter& svg, double x, double y, std::string_view content,
          const char* anchor = "middle", double size = 12, const char* weight = "normal");
void line(SvgWriter& svg, double x1, double y1, double x2, double y2, const char* stroke,
          double width = 1, const char* dash = "none");

// A white rectangle under the whole picture.
void background(SvgWriter& svg, double width, double height);

// The vertical axis of an area with its ticks, grid lines and title, and the
// area's frame.
void verticalAxis(SvgWriter& svg, const Area& a, const Scale& y, const std::string& title);
// The horizontal axis with its ticks and grid lines, its title in bold and
// under it a note, cut to the area's width.
void horizontalAxis(SvgWriter& svg, const Area& a, const Scale& x, const std::string& title,
                    const std::string& note);

}  // namespace chart
