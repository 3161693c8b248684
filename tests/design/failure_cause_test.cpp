#include "design/failure_cause.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/cp866.h"
#include "stages/stage_list.h"

namespace {

struct CauseCase {
    const char* name;
    void (*edit)(Stage6Result& r);
    const char* exceptions;
    std::string cause;  // UTF-8
};

TEST(FailureCause, NamesTheFirstValueNotFiniteInFieldOrderOrTheExceptions) {
    const std::string finite = "все значения Stage6Result конечны; ";
    const CauseCase cases[] = {
        {"a coefficient", [](Stage6Result& r) { r.heatTransferCoeff[2] = NAN; }, "FE_INVALID",
         "Stage6Result.heatTransferCoeff[3] = nan"},
        {"the first in field order",
         [](Stage6Result& r) {
             r.heatTransferCoeff[0] = INFINITY;
             r.filmCoeff[2][1] = -INFINITY;
         },
         "", "Stage6Result.filmCoeff[3][2] = -inf"},
        {"per effect and side", [](Stage6Result& r) { r.heatFlux[1][0] = NAN; }, "",
         "Stage6Result.heatFlux[2][1] = nan"},
        {"all finite: the exceptions", [](Stage6Result&) {}, "FE_UNDERFLOW",
         finite + "исключения плавающей точки: FE_UNDERFLOW"},
        {"all finite, no exceptions: the stage's own stop", [](Stage6Result&) {}, "",
         finite + "исключений плавающей точки нет: своя остановка"},
    };
    for (const CauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stage6Result r{};
        c.edit(r);
        EXPECT_EQ(cp866::toUtf8(failureCause("Stage6Result", Stage6::resultsLayout, &r,
                                             c.exceptions, "своя остановка"_cp)),
                  c.cause);
    }
}

TEST(FailureCause, ASingleValueHasNoIndexAndTextFieldsAreSkipped) {
    Stage1Data d{};
    std::memset(d.fullName, 0xFF, sizeof d.fullName);  // a NaN, read as doubles
    d.evaporatedWater = -INFINITY;
    EXPECT_EQ(failureCause("Stage1Data", Stage1::inputLayout, &d, "", ""),
              "Stage1Data.evaporatedWater = -inf");
}

}  // namespace
