// The stages without a screen: models, take-over, checks and calculations
// with their outcomes, as a front end without a terminal runs them.

#include <gtest/gtest.h>

#include <cstring>

#include "core/cp866.h"
#include "core/fp_env.h"
#include "stages/chain_records.h"
#include "support/stage6_example.h"

namespace {

std::string message(const Outcome& o) { return cp866::toUtf8(o.message); }

// The texts of stage 1's fields as typed (UTF-8 here): the names, the three
// inputs, and its empty display-only fields.
FieldTexts stage1Texts(const char* name, const char* group, const char* feedRate,
                       const char* initialConc, const char* finalConc) {
    return {cp866::fromUtf8(name),
            cp866::fromUtf8(group),
            feedRate,
            initialConc,
            finalConc,
            "",
            "",
            "",
            ""};
}

TEST(StageTest, Stage1ChecksRunInTheirOrderAndTrimTheNames) {
    struct Case {
        const char* initialConc;
        const char* finalConc;
        const char* name;
        const char* group;
        const char* message;  // nullptr: ok
    } const cases[] = {
        {"10", "10", "", "", "Конечная концентрация должна быть больше чем начальная"},
        {"10", "40", " \t", "", "Не заданны : \n         Фамилия и инициалы"},
        {"10", "40", "Иванов", "  ", "Не заданна группа"},
        {"10", "40", "  Иванов", " ХТ-311", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage1::Model m{};
        const Outcome o = giveInputs<Stage1>(
            m, stage1Texts(c.name, c.group, "10000", c.initialConc, c.finalConc));
        EXPECT_EQ(o.kind, c.message ? Outcome::Kind::error : Outcome::Kind::ok);
        EXPECT_EQ(message(o), c.message ? c.message : "");
        if (!c.message) {
            EXPECT_EQ(cp866::toUtf8(m.data.fullName), "Иванов");
            EXPECT_EQ(cp866::toUtf8(m.data.group), "ХТ-311");
        }
    }
}

TEST(StageTest, Stage1LimitsFollowItsOwnChecks) {
    Stage1::Model m{};
    EXPECT_EQ(message(giveInputs<Stage1>(m, stage1Texts("Иванов", "ХТ-311", "-1", "10", "140"))),
              "Значение '140' выходит за рамки допустимого")
        << "the last wrong field, as the dialog asks them";
}

TEST(StageTest, PrefillCopiesTheEarlierStagesOwnRecordsAndLeavesItsOwnAlone) {
    ChainRecords chain;
    auto* bytes = reinterpret_cast<unsigned char*>(&chain);
    for (std::size_t i = 0; i < sizeof chain; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    Stage7::Model m;
    std::memset(&m, 0xAB, sizeof m);
    Stage7::prefill(m, chain);
    EXPECT_EQ(std::memcmp(&m.stage1, &chain.stage1, sizeof m.stage1), 0);
    EXPECT_EQ(std::memcmp(&m.stage2Input, &chain.stage2Input, sizeof m.stage2Input), 0);
    EXPECT_EQ(std::memcmp(&m.stage4Input, &chain.stage4Input, sizeof m.stage4Input), 0);
    EXPECT_EQ(std::memcmp(&m.stage6Input, &chain.stage6Input, sizeof m.stage6Input), 0);
    EXPECT_EQ(std::memcmp(&m.stage2Result, &chain.stage2Result, sizeof m.stage2Result), 0);
    EXPECT_EQ(std::memcmp(&m.stage5Result, &chain.stage5Result, sizeof m.stage5Result), 0);
    EXPECT_EQ(std::memcmp(&m.stage6Result, &chain.stage6Result, sizeof m.stage6Result), 0);
    Stage7::Model untouched;
    std::memset(&untouched, 0xAB, sizeof untouched);
    EXPECT_EQ(std::memcmp(&m.input, &untouched.input, sizeof m.input), 0);
    EXPECT_EQ(std::memcmp(&m.result, &untouched.result, sizeof m.result), 0);
}

TEST(StageTest, AStageNeverRunGivesZeros) {
    Stage4::Model m;
    std::memset(&m, 0xAB, sizeof m);
    Stage4::prefill(m, ChainRecords{});
    EXPECT_EQ(m.stage1.feedRate, 0);
    EXPECT_EQ(m.stage2Input.heatingSteamTemp, 0);
    EXPECT_EQ(m.stage3Result.tempDepressionSum, 0);
}

TEST(StageTest, StoredResultsOfOneStageAreWhatTheNextTakesOver) {
    clearFpFlags();
    ChainRecords chain{};
    Stage2::Model s2{};
    ASSERT_TRUE(giveInputs<Stage2>(s2, {"150", "50", "1", "1", "1", "2", "3", "5"}).isOk());
    ASSERT_TRUE(runCalculation<Stage2>(s2).isOk());
    Stage2::store(s2, chain);
    EXPECT_EQ(chain.stage2Result.steamTemp[2], 85);
    EXPECT_EQ(chain.stage2Input.normalDepression[2], 5);

    Stage3::Model s3{};
    Stage3::prefill(s3, chain);
    EXPECT_EQ(s3.stage2Result.secondaryVaporTemp[2], 51);
    EXPECT_EQ(s3.stage2Input.heatingSteamTemp, 150);
}

TEST(StageTest, InputLimitsOfAStageWithoutOwnChecks) {
    Stage2::Model m{};
    EXPECT_EQ(message(giveInputs<Stage2>(m, {"2000", "50", "1", "1", "1", "2", "3", "5"})),
              "Значение '2000' выходит за рамки допустимого");
}

Stage6::Model stage6Example() {
    const Stage6Example e;
    Stage6::Model m{};
    m.stage3Input = e.stage3;
    m.stage4Result = e.stage4;
    m.stage5Input = e.stage5;
    m.input = e.in;
    return m;
}

TEST(StageTest, CalculationOutcomesOfStage6) {
    clearFpFlags();
    Stage6::Model m = stage6Example();
    EXPECT_TRUE(runCalculation<Stage6>(m).isOk());
    EXPECT_NEAR(m.result.heatTransferCoeff[2], 1374.89, 0.005);

    m.stage4Result.steamTemp[0] = 185;
    const Outcome range = runCalculation<Stage6>(m);
    EXPECT_EQ(range.kind, Outcome::Kind::warning);
    EXPECT_EQ(message(range), "Значения темературы греющего пара выходит за интервал '95 - 185'");

    m = stage6Example();
    m.stage4Result.usefulTempDiff[1] = 0;
    const Outcome search = runCalculation<Stage6>(m);
    EXPECT_EQ(search.kind, Outcome::Kind::warning);
    EXPECT_EQ(message(search), "Произошла ошибка в вычисляниях.\nПравильно задайте параметры.");
    EXPECT_EQ(takeFpStatus(), FpStatus::ok) << "the failed search took the flags";
}

TEST(StageTest, AFloatingPointFaultIsTheWarningOfTheCheck) {
    clearFpFlags();
    Stage3::Model m{};  // zero heats of vaporization divide by zero
    const Outcome o = runCalculation<Stage3>(m);
    EXPECT_EQ(o.kind, Outcome::Kind::warning);
    EXPECT_EQ(message(o), "Произошла ошибка в вычисляниях.\nПравильно задайте параметры.");
    EXPECT_TRUE(fpCheck().isOk()) << "the check cleared the flags";
}

}  // namespace
