#include "dialogs/outcome_box.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace {

using OutcomeBoxTest = AppFixture;

TEST_F(OutcomeBoxTest, OkShowsNothing) {
    EXPECT_TRUE(showOutcome(Outcome::ok()));
    EXPECT_TRUE(opened.empty());
}

TEST_F(OutcomeBoxTest, ErrorsAndWarningsShowInABoxOfTheirKind) {
    EXPECT_FALSE(showOutcome(Outcome::error("Не заданна группа"_cp)));
    EXPECT_FALSE(showOutcome(Outcome::warning("Принтер не готов."_cp)));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].title, "Error");
    EXPECT_EQ(opened[0].text, "Не заданна группа");
    EXPECT_EQ(opened[1].title, "Warning");
    EXPECT_EQ(opened[1].text, "Принтер не готов.");
    EXPECT_EQ(term.fallbackCount(), 2) << "each box waited for its own key";
}

}  // namespace
