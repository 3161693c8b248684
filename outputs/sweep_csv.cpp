#include "outputs/sweep_csv.h"

#include "core/cp866.h"
#include "core/number_text.h"
#include "outputs/csv.h"
#include "plant/write_plant.h"

namespace {

// A message as one line: its lines joined by a blank, each without the
// blanks it starts with.
std::string oneLine(const std::string& cp866Message) {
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
    return cp866::toUtf8(line);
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
                       const DesignRun& run, bool feed, std::vector<std::string>& row) {
    row.clear();
    for (std::size_t a = 0; a < grid.axes.size(); ++a)
        row.push_back(grid.axes[a].text(grid.valueIndex(point, a)));
    row.emplace_back(statusName(run.status));
    row.emplace_back(!run.converged ? "" : *run.converged ? "true" : "false");
    row.push_back(run.stage ? std::to_string(run.stage) : std::string());
    row.push_back(oneLine(run.message));
    const Iteration& it = run.iteration;
    row.push_back(cp866::toUtf8(it.run.cause));
    if (it.run.refusedField >= 0) {
        const FieldWhere w = fieldWhere(it.plant, it.run.refusedStage, it.run.refusedField);
        row.insert(row.end(), {w.file, std::to_string(w.line), std::string(w.key),
                               w.effect ? std::to_string(w.effect) : std::string()});
    } else {
        row.insert(row.end(), 4, std::string());
    }
    row.push_back(std::to_string(run.warnings.size()));
    std::string texts;
    for (const std::string& w : run.warnings) texts += (texts.empty() ? "" : " | ") + w;
    row.push_back(cp866::toUtf8(texts));
    for (const SummaryFigure& f : summaryFigures())
        for (int k = 0; k < f.effects && (feed || !f.feed); ++k)
            row.push_back(run.summary ? shortestText(f.value(*run.summary, k)) : std::string());
    appendCsvRecord(out, row);
}
