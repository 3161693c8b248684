#include "cli/run_file.h"

#include <string>
#include <string_view>

#include "cli/messages.h"
#include "cli/options.h"
#include "cli/run_sweep.h"
#include "cli/same_file.h"
#include "core/cp866.h"
#include "core/echoed_text.h"
#include "core/numeric_field.h"
#include "design/automatic_fields.h"
#include "design/design_run.h"
#include "design/design_warnings.h"
#include "design/iterate_design.h"
#include "outputs/design_json.h"
#include "outputs/design_plot.h"
#include "outputs/design_text.h"
#include "outputs/stage_results_text.h"
#include "plant/read_plant.h"
#include "plant/write_plant.h"
#include "report/report_writer.h"

namespace {

// Writes text to the stream; false if it failed now or before.
bool print(std::FILE* to, std::string_view utf8) {
    return std::fwrite(utf8.data(), 1, utf8.size(), to) == utf8.size() && !std::ferror(to);
}

// Sends what the stream holds; false if anything written to it failed.
bool flushed(std::FILE* to) { return std::fflush(to) == 0 && !std::ferror(to); }

// Reads the file and checks it for the run the options ask for; error is
// the whole message.
bool readPlant(const Options& options, PlantFile& plant, std::string& error) {
    const std::string name = plantFileName(options.inputFile);
    std::string text;
    if (!readPlantBytes(options.inputFile, text, error)) {
        error = programMessage(echoedText(name) + ": " + error);
        return false;
    }
    if (!parsePlantText(text, name, plant, error) ||
        !checkAutomaticFields(plant, options.design.iterate, error))
        return false;
    if (const int missing = missingPassStage(plant); options.design.iterate && missing != 0) {
        error =
            programMessage(echoedText(name) + ": --iterate: " + cp866::toUtf8("нет таблицы"_cp) +
                           " [stage" + std::to_string(missing) + "]");
        return false;
    }
    return true;
}

}  // namespace

int runBatch(const Options& options, std::FILE* out, std::FILE* err) {
    PlantFile plant;
    std::string error;
    if (namesOneFileTwice(options, error)) {
        print(err, "evaporator: " + error + '\n');
        return ExitStatus::badInput;
    }
    if (!readPlant(options, plant, error)) {
        print(err, error + '\n');
        return ExitStatus::badInput;
    }
    if (!options.plotFile.empty() && !givesEveryStage(plant)) {
        printMessage(err,
                     cp866::toUtf8("--plot: в файле нужны все расчеты, [stage1] .. [stage7]"_cp));
        return ExitStatus::badInput;
    }
    if (!options.sweeps.empty()) return runSweep(options, plant, out, err);
    const DesignRun run = runDesign(plant, options.design);
    const Iteration& it = run.iteration;
    // Standard output holds the document, or a report or a plant file sent
    // there, and nothing else. The results are shown before an earlier
    // report is replaced.
    const bool json = options.results == Options::Results::json;
    if ((json || (options.reportFile != "-" && options.plantFile != "-")) &&
        !(print(out,
                json ? designJson(options.inputFile, it.plant, run, options.design.iterate) + '\n'
                     : cp866::toUtf8(designResultsText(run, options.design.iterate))) &&
          flushed(out))) {
        printStandardOutputFailure(err);
        return ExitStatus::notWritten;
    }
    for (const std::string& w : run.warnings) printMessage(err, cp866::toUtf8(w));
    int status = ExitStatus::ok;
    if (it.end == IterationEnd::refused) {
        printMessage(err, refusalText(it));
        status = ExitStatus::refused;
    } else if (it.end != IterationEnd::converged) {
        printMessage(err, cp866::toUtf8(notConvergedText(it, options.design.tolerance)));
        status = ExitStatus::notConverged;
    }
    // The plant file as run is kept whatever the run ended in.
    const bool plantWritten =
        options.plantFile.empty() || writeOutputFile(options.plantFile, plantText(it.plant),
                                                     "Исходные данные не записаны в "_cp, out, err);
    if (status != ExitStatus::ok) return status;
    std::string bytes = reportText(it.chain);
    if (options.utf8Report) bytes = cp866::toUtf8(bytes);
    if (!writeOutputFile(options.reportFile, bytes, "Отчет не записан в "_cp, out, err) ||
        !plantWritten)
        return ExitStatus::notWritten;
    if (!options.plotFile.empty() &&
        !writeOutputFile(options.plotFile, designPlot(run), "График не записан в "_cp, out, err))
        return ExitStatus::notWritten;
    return ExitStatus::ok;
}
