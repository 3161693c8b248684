// The file reader and the run after it on arbitrary bytes, as --batch takes
// a file: no crash and no hang; either the text is refused with one line
// that names the file and holds no control character (exit status 2), or
// the stages given run to their outcome (none refused, or the first that
// did with its message) and the report of a run through has every line of
// the report; the same bytes always give the same result. Every field the
// file gives, typed anew and written in place, reads back as typed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculations.h"
#include "check.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "design/run_chain.h"
#include "outputs/stage_results_text.h"
#include "plant/edit_plant.h"
#include "plant/read_plant.h"
#include "report/report_writer.h"

namespace {

struct Result {
    bool read = false;
    std::string error;
    int refused = 0;
    std::string results, message, report;
    bool operator==(const Result&) const = default;
};

// Longest refusal: the name, a place and a reason with an echo of at most
// 160 characters of four bytes.
constexpr std::size_t kLongestError = 1024;

void checkEditInPlace(std::string_view text, const PlantFile& plant) {
    PlantFile typed = plant;
    for (auto& stage : typed.stages)
        if (stage)
            for (PlantField& f : stage->fields)
                if (f.given()) {
                    f.text = "1";
                    f.automatic = false;
                    f.pressure = 0;
                }
    PlantFile back;
    std::string error;
    FUZZ_CHECK(parsePlantText(editPlantText(text, plant, typed), "fuzz.toml", back, error));
    for (std::size_t n = 0; n < typed.stages.size(); ++n) {
        if (!typed.stages[n]) continue;
        FUZZ_CHECK(back.stages[n].has_value());
        for (std::size_t i = 0; i < typed.stages[n]->fields.size(); ++i) {
            const PlantField& f = typed.stages[n]->fields[i];
            const PlantField& b = back.stages[n]->fields[i];
            FUZZ_CHECK(b.text == f.text && b.automatic == f.automatic);
        }
    }
}

Result run(std::string_view text) {
    Result r;
    PlantFile plant;
    clearFpFlags();
    r.read = parsePlantText(text, "fuzz.toml", plant, r.error);
    if (!r.read) {
        FUZZ_CHECK(r.error.starts_with("fuzz.toml:"));
        FUZZ_CHECK(r.error.size() <= kLongestError);
        FUZZ_CHECK(std::none_of(r.error.begin(), r.error.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }));
        return r;
    }
    checkEditInPlace(text, plant);
    ChainRecords chain{};
    const ChainRun chainRun = runChain(plant, chain);
    r.refused = chainRun.refusedStage;
    r.results = chainResultsText(chainRun, plant);
    r.message = chainRun.message;
    FUZZ_CHECK(r.refused >= 0 && r.refused <= kStageCount);
    FUZZ_CHECK((r.refused == 0) == r.message.empty());
    if (r.refused == 0) {
        static const std::string zeros = reportText(ChainRecords{});
        r.report = reportText(chain);
        FUZZ_CHECK(std::count(r.report.begin(), r.report.end(), '\n') ==
                   std::count(zeros.begin(), zeros.end(), '\n'));
    }
    takeMathErrors();
    clearFpFlags();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpCalculations();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result first = run(text);
    FUZZ_CHECK(run(text) == first);
    return 0;
}
