#include "batch/run_batch.h"

#include "batch/design_run.h"
#include "batch/options.h"
#include "batch/plots.h"
#include "batch/report_file.h"
#include "batch/results_json.h"
#include "batch/results_text.h"
#include "batch/sweep_run.h"
#include "report/report_writer.h"
#include "tui/driver/cp866.h"
#include "ui/numeric_field.h"

namespace {

template <class Stage>
Outcome runStage(const FieldTexts& texts, ChainRecords& chain, std::string* results,
                 bool& inputRefused) {
    typename Stage::Model model{};
    Stage::prefill(model, chain);
    Outcome o = giveInputs<Stage>(model, texts);
    inputRefused = !o.isOk();
    if (o.isOk()) o = runCalculation<Stage>(model);
    Stage::store(model, chain);
    if (!o.isOk() || !results) return o;
    if constexpr (requires { Stage::resultsLayout; })
        *results += resultsText(Stage::resultsLayout, &(model.*Stage::result), false);
    else
        *results += resultsText(Stage::inputLayout, &(model.*Stage::result), true);
    return o;
}

void print(std::FILE* to, const std::string& utf8) { std::fputs(utf8.c_str(), to); }

}  // namespace

ChainStop runChain(const PlantFile& plant, ChainRecords& chain, std::string* results) {
    ChainStop stop;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        const auto& texts = plant.stages[static_cast<std::size_t>(n - 1)];
        if (!texts) return true;
        Outcome o = runStage<Stage>(*texts, chain, results, stop.inputRefused);
        if (o.isOk()) return true;
        stop.stage = n;
        stop.message = std::move(o.message);
        return false;
    });
    return stop;
}

int runBatch(const Options& options, std::FILE* out, std::FILE* err) {
    PlantFile plant;
    std::string error;
    if (!readPlantFile(options.inputFile, plant, error)) {
        print(err, error + '\n');
        return kBatchBadInput;
    }
    if (!options.plotFile.empty() && !givesEveryStage(plant)) {
        print(err,
              cp866::toUtf8("--plot: в файле нужны все расчеты, [stage1] .. [stage7]"_cp) + '\n');
        return kBatchBadInput;
    }
    if (!options.sweeps.empty()) return runSweep(options, plant, out, err);
    const bool json = options.results == Options::Results::json;
    std::string results;
    // The results of the stages that ran, unless the report or the document
    // takes their place.
    const DesignRun run =
        runDesign(plant, options, json || options.reportFile == "-" ? nullptr : &results);
    for (const std::string& line : run.warnings) print(err, cp866::toUtf8(line) + '\n');
    print(out, json ? designJson(options.inputFile, plant, run) + '\n' : cp866::toUtf8(results));
    if (run.stage != 0) {
        std::fflush(out);
        print(err, cp866::toUtf8("Расчет "_cp) + std::to_string(run.stage) + ": " +
                       cp866::toUtf8(run.message) + '\n');
        return kBatchRefused;
    }
    std::string bytes = reportText(run.chain);
    if (options.utf8Report) bytes = cp866::toUtf8(bytes);
    if (!writeReportFile(options.reportFile, bytes, out, error)) {
        print(err,
              cp866::toUtf8("Отчет не записан в "_cp) + options.reportFile + ": " + error + '\n');
        return kBatchReportFailed;
    }
    if (!options.plotFile.empty() && !writePlotFile(options.plotFile, designPlot(run), err))
        return kBatchReportFailed;
    return kBatchOk;
}
