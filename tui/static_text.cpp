/*
 * Breaks text into lines and paints them; draw() wraps anew each time, so a changed text or size
 * needs only a repaint.
 */
#include "tui/static_text.h"

#include <vector>

#include "tui/palette.h"

TStaticText::TStaticText(const TRect& bounds, std::string_view aText)
    : TView(bounds), text(aText) {}

std::vector<std::string> wrapText(std::string_view text, int width) {
    std::vector<std::string> lines;
    if (width <= 0) return lines;
    const auto w = static_cast<std::size_t>(width);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t nl = text.find('\n', i);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        if (end - i <= w) {
            lines.emplace_back(text.substr(i, end - i));
            i = end + 1;
            // A final '\n' still opens an empty line: "a\n" gives "a" and "".
            if (nl != std::string_view::npos && i == text.size()) lines.emplace_back();
            continue;
        }
        // The search starts at i + w because a blank just past a full line can be dropped: "one
        // two three" at width 7 gives "one two" and "three".
        std::size_t cut = text.rfind(' ', i + w);
        // A blank at i would yield an empty line and one before it would move backwards, so both
        // lead to a hard break.
        if (cut == std::string_view::npos || cut <= i) {
            lines.emplace_back(text.substr(i, w));
            i += w;
        } else {
            lines.emplace_back(text.substr(i, cut - i));
            i = cut + 1;
        }
    }
    return lines;
}

void TStaticText::draw() {
    const auto lines = wrapText(text, size.x);
    for (int y = 0; y < size.y; ++y) {
        writeChar(0, y, ' ', pal::staticText, size.x);
        if (y < static_cast<int>(lines.size()))
            writeStr(0, y, lines[static_cast<std::size_t>(y)], pal::staticText);
    }
}
