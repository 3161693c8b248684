/*
 * Checks that initLocale takes the character type from the environment, with UTF-8 when nothing is
 * set, while number formatting and the other categories stay in the "C" locale. Environment and
 * locale belong to the whole process, so the fixture clears the variables before each test and
 * restores them afterwards.
 */
#include "tui/driver/locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Runs each test with no locale variables set and puts them back afterwards.
class LocaleTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate the pointer; nullopt keeps an unset
            // variable distinct from an empty one.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
        std::setlocale(LC_ALL, "C");
    }

    // %g uses the decimal point of LC_NUMERIC, so a Russian setting would give "1,5".
    static std::string formatted(double value) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", value);
        return buf;
    }

    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleTest, WithoutSettingsTheCharacterTypeIsStillUtf8) {
    initLocale();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_EQ(formatted(1.5), "1.5");
}

TEST_F(LocaleTest, RussianLocaleKeepsTheDecimalPoint) {
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    // The probe above switched the whole process, so it is undone before initLocale runs.
    std::setlocale(LC_ALL, "C");
    setenv("LANG", "ru_RU.UTF-8", 1);
    initLocale();
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "ru_RU.UTF-8");
    EXPECT_EQ(formatted(1.5), "1.5");
    // With a decimal comma strtod would stop at the '.', returning 1 and leaving end on ".5".
    char* end = nullptr;
    EXPECT_EQ(std::strtod("1.5", &end), 1.5);
    EXPECT_EQ(*end, '\0');
}

TEST_F(LocaleTest, OnlyTheCharacterTypeFollowsTheEnvironment) {
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    std::setlocale(LC_ALL, "C");
    setenv("LANG", "ru_RU.UTF-8", 1);
    initLocale();
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "ru_RU.UTF-8");
    for (const int category : {LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES})
        EXPECT_STREQ(std::setlocale(category, nullptr), "C") << "category " << category;
}

}  // namespace
