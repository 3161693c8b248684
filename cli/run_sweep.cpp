#include "cli/run_sweep.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/options.h"
#include "cli/progress_bar.h"
#include "core/cp866.h"
#include "core/kept_powers.h"
#include "core/number_text.h"
#include "design/design_run.h"
#include "outputs/csv.h"
#include "outputs/design_json.h"
#include "outputs/sweep_csv.h"
#include "outputs/sweep_plot.h"
#include "sweep/ordered_points.h"
#include "sweep/sweep_grid.h"

namespace {

int defaultJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// What a thread keeps from one point to the next, apart from the other
// threads' by two cache lines (the adjacent-line prefetch pairs them), its
// plant copied on the thread itself into storage of its own.
constexpr std::size_t kApart = 128;
struct alignas(kApart) Worker {
    std::optional<PlantFile> plant;
    // The run of the stages before the first swept one, made with the
    // thread's first point.
    std::optional<DesignHead> head;
    DesignRun run;
    // The powers, which its designs mostly take again.
    PowerTable powers;
    SweepCsvTexts rowTexts;
};

}  // namespace

int runSweep(const Options& options, const PlantFile& plant, std::FILE* out, std::FILE* err) {
    SweepGrid grid;
    std::string error;
    if (!makeSweepGrid(options.sweeps, plant, grid, error)) {
        printMessage(err, error);
        return ExitStatus::badInput;
    }
    const bool json = options.results == Options::Results::json;
    const bool feed = plant.feedTemperature.has_value();
    const int jobs = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(options.jobs ? options.jobs : defaultJobs()), grid.pointCount));
    std::vector<FieldPlace> swept;
    for (const SweepAxis& a : grid.axes) swept.push_back({a.stage, a.field});
    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    std::optional<SweepPlotPoints> plotted;
    if (!options.plotFile.empty()) plotted.emplace(grid);

    const auto compute = [&](std::size_t point, int worker, std::string& text) {
        Worker& w = workers[static_cast<std::size_t>(worker)];
        if (!w.plant) w.plant = plant;
        grid.apply(point, *w.plant);
        // The thread's run after its first point holds the head's stages.
        const bool headKept = w.head.has_value();
        if (!w.head) w.head = designHead(*w.plant, grid.firstStage(), options.design, swept);
        DesignRun& run = w.run;
        {
            const UsingPowerTable using_(w.powers);
            runDesign(run, *w.plant, options.design, &*w.head, headKept);
        }
        if (json) {
            appendSweepPointJson(text, options.inputFile, run.iteration.plant, run, grid, point,
                                 options.design.iterate);
            text += '\n';
        } else {
            appendSweepCsvRow(text, grid, point, run, feed, w.rowTexts);
        }
        if (plotted) plotted->add(point, run);
    };
    ProgressBar progress(err, grid.pointCount);
    const auto write = [&](const std::string& text) {
        return std::fwrite(text.data(), 1, text.size(), out) == text.size();
    };
    bool written = true;
    if (!json) {
        std::string head;
        appendCsvRecord(head, sweepCsvHeader(grid, feed));
        written = write(head);
    }
    written = written && runPointsInOrder(grid.pointCount, jobs, compute,
                                          [&](const std::string& text, std::size_t done) {
                                              if (!write(text)) return false;
                                              progress.update(done);
                                              return true;
                                          });
    progress.clear();
    if (!written || std::fflush(out) != 0) {
        printStandardOutputFailure(err);
        return ExitStatus::notWritten;
    }
    if (!options.plotFile.empty() && !writeOutputFile(options.plotFile, sweepPlot(grid, *plotted),
                                                      "График не записан в "_cp, out, err))
        return ExitStatus::notWritten;
    return ExitStatus::ok;
}
