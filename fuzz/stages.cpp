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

#include "check.h"
#include "core/checked_pow.h"
#include "core/fp_env.h"
#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

namespace {

struct Records {
    Stage1Data s1;
    Stage2Input in2;
    Stage2Result out2;
    Stage3Input in3;
    Stage3Result out3;
    Stage4Input in4;
    Stage4Result out4;
    Stage5Input in5;
    Stage5Result out5;
    Stage6Input in6;
    Stage6Result out6;
    Stage7Input in7;
    Stage7Result out7;
};
static_assert(std::is_trivially_copyable_v<Records>);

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

// Runs the stage on r; returns whether stage 6 refused the temperatures.
bool run(int stage, Records& r) {
    switch (stage) {
        case 1:
            calculateStage1(r.s1);
            break;
        case 2:
            calculateStage2(r.in2, r.out2);
            break;
        case 3:
            calculateStage3(r.in2, r.out2, r.in3, r.out3);
            break;
        case 4:
            calculateStage4(r.in2, r.out2, r.out3, r.in4, r.out4);
            break;
        case 5:
            calculateStage5(r.s1, r.out4, r.in5, r.out5);
            break;
        case 6:
            return calculateStage6(r.in3, r.out4, r.in5, r.in6, r.out6) == Stage6Status::outOfRange;
        default:
            calculateStage7(r.in3, r.in4, r.out4, r.out5, r.in6, r.in7, r.out7);
            break;
    }
    return false;
}

void checkMathErrors() {
    for (const std::string& line : takeMathErrors())
        FUZZ_CHECK(line == "pow: DOMAIN error\n" || line == "pow: OVERFLOW error\n" ||
                   line == "pow: UNDERFLOW error\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        maskAllFpExceptions();
        setMathErrorMode(MathErrorMode::deferred);
        return true;
    }();
    (void)once;
    if (size == 0) return 0;
    const int stage = data[0] % 7 + 1;
    Filler filler(data + 1, size - 1, data[0] & 0x80);
    Records first;
    filler.fill(first.s1);
    filler.fill(first.in2);
    filler.fill(first.out2);
    filler.fill(first.in3);
    filler.fill(first.out3);
    filler.fill(first.in4);
    filler.fill(first.out4);
    filler.fill(first.in5);
    filler.fill(first.out5);
    filler.fill(first.in6);
    filler.fill(first.out6);
    filler.fill(first.in7);
    filler.fill(first.out7);
    Records second = first;
    const Records before = first;

    clearFpFlags();
    const bool refused = run(stage, first);
    checkMathErrors();
    run(stage, second);
    checkMathErrors();
    clearFpFlags();
    FUZZ_CHECK(std::memcmp(&first, &second, sizeof first) == 0);
    if (refused) FUZZ_CHECK(std::memcmp(&first, &before, sizeof first) == 0);
    return 0;
}
