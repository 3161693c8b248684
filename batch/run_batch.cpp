#include "batch/run_batch.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "batch/echoed_text.h"
#include "batch/options.h"
#include "batch/report_file.h"
#include "batch/results_text.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "report/report_writer.h"
#include "tui/driver/cp866.h"
#include "ui/numeric_field.h"

namespace {

template <class Stage>
Outcome runStage(const FieldTexts& texts, ChainRecords& chain, std::string& results) {
    typename Stage::Model model{};
    Stage::prefill(model, chain);
    Outcome o = giveInputs<Stage>(model, texts);
    if (o.isOk()) o = runCalculation<Stage>(model);
    Stage::store(model, chain);
    if (!o.isOk()) return o;
    if constexpr (requires { Stage::resultsLayout; })
        results += resultsText(Stage::resultsLayout, &(model.*Stage::result), false);
    else
        results += resultsText(Stage::inputLayout, &(model.*Stage::result), true);
    return o;
}

// Writes text to the stream; false if it failed now or before.
bool print(std::FILE* to, std::string_view utf8) {
    return std::fwrite(utf8.data(), 1, utf8.size(), to) == utf8.size() && !std::ferror(to);
}

// Sends what the stream holds; false if anything written to it failed.
bool flushed(std::FILE* to) { return std::fflush(to) == 0 && !std::ferror(to); }

}  // namespace

int runChain(const PlantFile& plant, ChainRecords& chain, std::string& results,
             std::string& message) {
    int refused = 0;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        const auto& texts = plant.stages[static_cast<std::size_t>(n - 1)];
        if (!texts) return true;
        const Outcome o = runStage<Stage>(*texts, chain, results);
        if (o.isOk()) return true;
        refused = n;
        message = o.message;
        return false;
    });
    return refused;
}

int runBatch(const Options& options, std::FILE* out, std::FILE* err) {
    PlantFile plant;
    std::string error;
    if (!readPlantFile(options.inputFile, plant, error)) {
        print(err, error + '\n');
        return kBatchBadInput;
    }
    setMathErrorMode(MathErrorMode::immediate);
    clearFpFlags();
    ChainRecords chain{};
    std::string results, message;
    const int refused = runChain(plant, chain, results, message);
    // The results of the stages that ran, unless the report takes their
    // place; shown before an earlier report is replaced.
    if (options.reportFile != "-" && !(print(out, cp866::toUtf8(results)) && flushed(out))) {
        const int why = errno != 0 ? errno : EIO;
        print(err, std::string("evaporator: standard output: ") + std::strerror(why) + '\n');
        return kBatchNotWritten;
    }
    if (refused != 0) {
        print(err, cp866::toUtf8("Расчет "_cp) + std::to_string(refused) + ": " +
                       cp866::toUtf8(message) + '\n');
        return kBatchRefused;
    }
    std::string bytes = reportText(chain);
    if (options.utf8Report) bytes = cp866::toUtf8(bytes);
    if (!writeReportFile(options.reportFile, bytes, out, error)) {
        print(err, cp866::toUtf8("Отчет не записан в "_cp) + echoedText(options.reportFile) + ": " +
                       error + '\n');
        return kBatchNotWritten;
    }
    return kBatchOk;
}
