#include "outputs/sweep_csv.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "core/cp866.h"
#include "core/number_text.h"
#include "outputs/csv.h"
#include "plant/write_plant.h"

namespace {

// How appendCsvField writes the UTF-8 of code page 866 text: a comma, a
// double quote or a line feed is in the UTF-8 exactly where it is in the text
// (no other byte's UTF-8 holds them; a carriage return shows as its glyph).
enum class Quoting { none, quoted, doubled };

Quoting quotingOf(std::string_view cp866Text) {
    if (cp866Text.find('"') != std::string_view::npos) return Quoting::doubled;
    return cp866Text.find(',') != std::string_view::npos ||
                   cp866Text.find('\n') != std::string_view::npos
               ? Quoting::quoted
               : Quoting::none;
}

// Appends what write appends to out, the UTF-8 of text quoted as q, as
// appendCsvField would: between quotes written around it, or through a copy
// when its quotes are doubled.
template <class Write>
void appendUtf8Field(std::string& out, Quoting q, const Write& write) {
    const std::size_t start = out.size();
    if (q == Quoting::quoted) out += '"';
    write();
    if (q == Quoting::quoted) out += '"';
    if (q == Quoting::doubled) {
        const std::string utf8 = out.substr(start);
        out.resize(start);
        appendCsvField(out, utf8);
    }
}

void appendCp866Field(std::string& out, std::string_view cp866Text) {
    appendUtf8Field(out, quotingOf(cp866Text), [&] { cp866::appendUtf8(out, cp866Text); });
}

// A message as one line: its lines joined by a blank, each without the
// blanks it starts with (code page 866).
std::string oneLine(std::string_view cp866Message) {
    std::string line;
    bool lineStart = true;
    for (const char c : cp866Message) {
        if (c == '\n') {
            lineStart = true;
            continue;
        }
        if (lineStart && c == ' ') continue;
        if (lineStart && !line.empty()) line += ' ';
        lineStart = false;
        line += c;
    }
    return line;
}

// The warnings joined by " | " (the same in code page 866 and UTF-8), each
// warning's UTF-8 taken from last where its text is the one last holds.
void appendWarningTexts(std::string& out, const std::vector<std::string>& warnings,
                        SweepCsvTexts& last) {
    Quoting q = Quoting::none;
    for (const std::string& w : warnings) q = std::max(q, quotingOf(w));
    last.warnings.resize(warnings.size());
    last.utf8.resize(warnings.size());
    appendUtf8Field(out, q, [&] {
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            if (i) out += " | ";
            if (warnings[i] == last.warnings[i]) {
                out += last.utf8[i];
                continue;
            }
            const std::size_t start = out.size();
            cp866::appendUtf8(out, warnings[i]);
            last.warnings[i] = warnings[i];
            last.utf8[i].assign(out, start);
        }
    });
}

// The shortest text of the figure of a column, taken from last where the
// column's figure was the same bits.
void appendFigure(std::string& out, double figure, std::size_t column, SweepCsvTexts& last) {
    if (column >= last.figures.size()) {
        last.figures.resize(column + 1);
        last.figureTexts.resize(column + 1);
    }
    std::string& text = last.figureTexts[column];
    if (!text.empty() && std::bit_cast<std::uint64_t>(last.figures[column]) ==
                             std::bit_cast<std::uint64_t>(figure)) {
        out += text;
        return;
    }
    const std::size_t start = out.size();
    appendShortestText(out, figure);
    last.figures[column] = figure;
    text.assign(out, start);
}

}  // namespace

std::vector<std::string> sweepCsvHeader(const SweepGrid& grid, bool feed) {
    std::vector<std::string> row;
    for (const SweepAxis& a : grid.axes) row.push_back(a.key);
    for (const char* name :
         {"status", "converged", "stage", "message", "cause", "refusedFile", "refusedLine",
          "refusedKey", "refusedEffect", "warnings", "warningTexts"})
        row.emplace_back(name);
    for (const SummaryFigure& f : summaryFigures())
        for (int k = 0; k < f.effects && (feed || !f.feed); ++k)
            row.push_back(f.effects == 1 ? std::string(f.key)
                                         : std::string(f.key) + "[" + std::to_string(k + 1) + "]");
    return row;
}

void appendSweepCsvRow(std::string& out, const SweepGrid& grid, std::size_t point,
                       const DesignRun& run, bool feed, SweepCsvTexts& last) {
    bool first = true;
    // Each field after a comma, but the first; a number needs no quotes.
    const auto next = [&]() -> std::string& {
        if (!first) out += ',';
        first = false;
        return out;
    };
    const auto text = [&](std::string_view t) { appendCsvField(next(), t); };
    const auto whole = [&](std::int64_t n) { appendShortestText(next(), n); };
    for (std::size_t a = 0; a < grid.axes.size(); ++a)
        appendShortestText(next(), grid.axes[a].value(grid.valueIndex(point, a)));
    text(statusName(run.status));
    text(!run.converged ? "" : *run.converged ? "true" : "false");
    if (run.stage)
        whole(run.stage);
    else
        next();
    appendCp866Field(next(), oneLine(run.message));
    const Iteration& it = run.iteration;
    appendCp866Field(next(), it.run.cause);
    if (it.run.refusedField >= 0) {
        const FieldWhere w = fieldWhere(it.plant, it.run.refusedStage, it.run.refusedField);
        text(w.file);
        whole(w.line);
        text(w.key);
        if (w.effect)
            whole(w.effect);
        else
            next();
    } else {
        for (int i = 0; i < 4; ++i) next();
    }
    whole(static_cast<std::int64_t>(run.warnings.size()));
    appendWarningTexts(next(), run.warnings, last);
    std::size_t column = 0;
    for (const SummaryFigure& f : summaryFigures())
        for (int k = 0; k < f.effects && (feed || !f.feed); ++k)
            if (run.summary)
                appendFigure(next(), f.value(*run.summary, k), column++, last);
            else
                next();
    out += "\r\n";
}
