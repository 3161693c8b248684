// Every stage's calculation on arbitrary records: no crash and no hang (the
// stage 6 search keeps its trial bound; libFuzzer's -timeout catches a
// search that does not), the same records always give the same bytes, a
// refused stage 6 leaves its result alone, and every math error is reported
// as one "pow: ... error" line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>

#include "calculations.h"
#include "check.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "stages/chain_records.h"

namespace {

// Fills the records from the bytes: as raw doubles, or (gentle) as 16-bit
// numbers in 1/64 steps, which keeps most values in the ranges the stages
// are meant for. Bytes run out as zeros.
class Filler {
public:
    Filler(const std::uint8_t* d, std::size_t n, bool gentle) : data(d), size(n), gentle(gentle) {}
    void fill(double* v, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (gentle) {
                std::int16_t raw = 0;
                take(&raw, sizeof raw);
                v[i] = raw / 64.0;
            } else {
                take(&v[i], sizeof v[i]);
            }
        }
    }
    template <class Record>
    void fill(Record& r) {
        static_assert(sizeof(Record) % sizeof(double) == 0);
        double values[sizeof(Record) / sizeof(double)];
        fill(values, std::size(values));
        std::memcpy(static_cast<void*>(&r), values, sizeof r);
    }
    void fill(Stage1::Own& r) { fill(r.stage1); }
    // The two texts, then the seven numbers.
    void fill(Stage1Data& r) {
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        constexpr std::size_t texts = offsetof(Stage1Data, feedRate);
        take(bytes, texts);
        double values[(sizeof r - texts) / sizeof(double)];
        fill(values, std::size(values));
        std::memcpy(bytes + texts, values, sizeof values);
    }

private:
    void take(void* out, std::size_t n) {
        const std::size_t k = std::min(n, size);
        std::memset(out, 0, n);
        std::memcpy(out, data, k);
        data += k;
        size -= k;
    }
    const std::uint8_t* data;
    std::size_t size;
    bool gentle;
};

void checkMathErrors() {
    for (const std::string& line : takeMathErrors())
        FUZZ_CHECK(line == "pow: DOMAIN error\n" || line == "pow: OVERFLOW error\n" ||
                   line == "pow: UNDERFLOW error\n");
}

// A stage's model: its snapshots taken over from records, its own input
// and result filled from the bytes.
template <class Stage>
typename Stage::Model modelOf(const ChainRecords& records, Filler& filler) {
    typename Stage::Model m{};
    Stage::prefill(m, records);
    filler.fill(m.*Stage::input);
    if constexpr (!std::is_same_v<decltype(Stage::input), decltype(Stage::result)>)
        filler.fill(m.*Stage::result);
    return m;
}

// Runs the stage on a model filled from the bytes, twice.
template <class Stage>
void fuzzStage(const ChainRecords& records, Filler& filler) {
    auto first = modelOf<Stage>(records, filler);
    auto second = first;
    const auto before = first;
    clearFpFlags();
    const Outcome o = runCalculation<Stage>(first);
    checkMathErrors();
    runCalculation<Stage>(second);
    checkMathErrors();
    clearFpFlags();
    FUZZ_CHECK(std::memcmp(&first, &second, sizeof first) == 0);
    // A refused stage leaves its records alone.
    if (o.kind == Outcome::Kind::warning && o.message == stage6RangeMessage)
        FUZZ_CHECK(std::memcmp(&first, &before, sizeof first) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpCalculations();
    if (size == 0) return 0;
    const int stage = data[0] % kStageCount + 1;
    Filler filler(data + 1, size - 1, data[0] & 0x80);
    ChainRecords records{};
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int) {
        filler.fill(static_cast<typename Stage::Own&>(records));
        return true;
    });
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        if (n == stage) fuzzStage<Stage>(records, filler);
        return n != stage;
    });
    return 0;
}
