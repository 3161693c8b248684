#include "plant/edit_plant.h"

#include <algorithm>
#include <span>
#include <vector>

#include "plant/write_plant.h"

namespace {

// Bytes [begin, end) of the text replaced by text.
struct Edit {
    std::size_t begin, end;
    std::string text;
};

// Byte offsets of the places the parser reports by line and column.
class Places {
public:
    explicit Places(std::string_view t) : text(t) {
        starts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') starts.push_back(i + 1);
    }

    std::size_t begin(const SourceSpan& s) const { return at(s.line, s.column); }
    std::size_t end(const SourceSpan& s) const { return at(s.endLine, s.endColumn); }
    std::size_t lineStart(int line) const {
        return starts[std::min(static_cast<std::size_t>(line - 1), starts.size() - 1)];
    }
    // Past the line's newline, or the end of the text.
    std::size_t lineEnd(int line) const {
        return static_cast<std::size_t>(line) < starts.size()
                   ? starts[static_cast<std::size_t>(line)]
                   : text.size();
    }

private:
    // Columns count characters: a byte that continues a UTF-8 sequence is
    // none. The parser counts the first line's from after a byte order mark.
    std::size_t at(int line, int column) const {
        std::size_t i = lineStart(line);
        if (i == 0 && text.starts_with("\xEF\xBB\xBF")) i = 3;
        for (int c = 1; c < column && i < text.size(); ++c) do
                ++i;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
        return i;
    }

    std::string_view text;
    std::vector<std::size_t> starts;
};

bool sameSpan(const SourceSpan& a, const SourceSpan& b) {
    return a.line == b.line && a.column == b.column && a.endLine == b.endLine &&
           a.endColumn == b.endColumn;
}

// Text that ends a line where one is still open.
std::string_view newlineBefore(std::string_view text, std::size_t at) {
    return at > 0 && text[at - 1] != '\n' ? "\n" : "";
}

// The entries "key = value" a table lacked, into the table that n opens.
Edit addKeys(std::string_view text, const Places& places, int n, const PlantStage& stage,
             const std::vector<std::string>& entries) {
    const std::string table = "stage" + std::to_string(n);
    std::string lines;
    if (stage.opening.line == 0) {
        for (const std::string& e : entries) lines += e + "\n";
        return {text.size(), text.size(),
                std::string(newlineBefore(text, text.size())) + "\n[" + table + "]\n" + lines};
    }
    const std::size_t opening = places.begin(stage.opening);
    if (text[opening] == '[') {
        for (const std::string& e : entries) lines += e + "\n";
        const std::size_t at = places.lineEnd(stage.opening.line);
        return {at, at, std::string(newlineBefore(text, at)) + lines};
    }
    if (text[opening] == '{') {
        std::size_t at = places.end(stage.opening) - 1;  // the closing brace
        while (text[at - 1] == ' ' || text[at - 1] == '\t') --at;
        std::string inline_;
        for (const std::string& e : entries) inline_ += (inline_.empty() ? "" : ", ") + e;
        return {at, at, (text[at - 1] == '{' ? " " : ", ") + inline_};
    }
    // Dotted keys: one more in front of the first.
    for (const std::string& e : entries) lines += table + "." + e + "\n";
    const std::size_t at = places.lineStart(stage.opening.line);
    return {at, at, lines};
}

}  // namespace

bool fieldChanged(const PlantField& before, const PlantField& after) {
    return before.text != after.text || before.automatic != after.automatic ||
           before.pressure != after.pressure;
}

std::string editPlantText(std::string_view text, const PlantFile& before, const PlantFile& after) {
    const Places places(text);
    std::vector<Edit> edits;
    for (int n = 1; n <= kStageCount; ++n) {
        const auto& was = before.stages[static_cast<std::size_t>(n - 1)];
        const auto& now = after.stages[static_cast<std::size_t>(n - 1)];
        if (!was || !now) continue;
        std::vector<std::string> added;
        const std::span<const PlantField> fields = was->fields;
        for (std::size_t i = 0; i < fields.size();) {
            std::size_t end = i + 1;
            while (end < fields.size() && fields[end].key == fields[i].key) ++end;
            const auto old = fields.subspan(i, end - i);
            const auto fresh = std::span<const PlantField>(now->fields).subspan(i, end - i);
            i = end;
            if (std::ranges::none_of(old, [&](const PlantField& f) {
                    return fieldChanged(f, fresh[static_cast<std::size_t>(&f - old.data())]);
                }))
                continue;
            const SourceSpan& first = old.front().valueSpan;
            if (!old.front().given()) {
                added.push_back(std::string(old.front().key) + " = " + keyValueText(fresh));
            } else if (std::ranges::all_of(old, [&](const PlantField& f) {
                           return sameSpan(f.valueSpan, first);
                       })) {
                edits.push_back({places.begin(first), places.end(first), keyValueText(fresh)});
            } else {
                for (std::size_t j = 0; j < old.size(); ++j)
                    if (fieldChanged(old[j], fresh[j]))
                        edits.push_back({places.begin(old[j].valueSpan),
                                         places.end(old[j].valueSpan), valueText(fresh[j])});
            }
        }
        if (!added.empty()) edits.push_back(addKeys(text, places, n, *was, added));
    }
    // From the end, so that every offset still holds when its edit is made;
    // of those at one place (tables added at the end) the last first.
    std::ranges::reverse(edits);
    std::ranges::stable_sort(edits, [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    std::string out(text);
    for (const Edit& e : edits) out.replace(e.begin, e.end - e.begin, e.text);
    return out;
}
