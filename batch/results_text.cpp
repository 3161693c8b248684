#include "batch/results_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

class TextGrid {
public:
    // Writes text from column x of row y; at most width characters when
    // width is not negative.
    void put(int x, int y, std::string_view text, int width = -1) {
        if (x < 0 || y < 0) return;
        if (width >= 0 && text.size() > static_cast<std::size_t>(width))
            text = text.substr(0, static_cast<std::size_t>(width));
        if (rows.size() <= static_cast<std::size_t>(y))
            rows.resize(static_cast<std::size_t>(y) + 1);
        std::string& row = rows[static_cast<std::size_t>(y)];
        const auto end = static_cast<std::size_t>(x) + text.size();
        if (row.size() < end) row.resize(end, ' ');
        row.replace(static_cast<std::size_t>(x), text.size(), text);
    }

    std::string text() const {
        std::string out;
        for (std::string row : rows) {
            row.erase(row.find_last_not_of(' ') + 1);
            if (!row.empty()) out += row + '\n';
        }
        return out;
    }

private:
    std::vector<std::string> rows;
};

// A label shows its text after one blank, without the hot-key marks.
void putLabel(TextGrid& grid, const TRect& bounds, const char* text) {
    std::string shown(text);
    std::erase(shown, '~');
    grid.put(bounds.a.x + 1, bounds.a.y, shown, bounds.b.x - bounds.a.x - 1);
}

}  // namespace

std::string resultsText(const DialogLayout& layout, const void* record, bool fromFirstResult) {
    TextGrid grid;
    bool shown = !fromFirstResult;
    for (const DialogItem& it : layout.items) {
        shown = shown || it.kind == DialogItem::Kind::resultField;
        if (shown && it.kind == DialogItem::Kind::staticText)
            grid.put(it.bounds.a.x, it.bounds.a.y, it.text, it.bounds.b.x - it.bounds.a.x);
    }
    forEachField(layout, [&](const LayoutField& f) {
        if (f.item.kind != DialogItem::Kind::resultField) return;
        double value;
        std::memcpy(&value, static_cast<const char*>(record) + f.offset, sizeof value);
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        grid.put(f.item.bounds.a.x + 1, f.item.bounds.a.y, text, 19);
        if (f.item.text) putLabel(grid, f.item.labelBounds, f.item.text);
    });
    return std::string(layout.title) + '\n' + grid.text();
}
