#include "plant/nearest_key.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kStage1[] = {"fullName", "group", "feedRate", "initialConc",
                                        "finalConc"};
constexpr std::string_view kTables[] = {"stage1", "stage2", "stage3", "stage4",
                                        "stage5", "stage6", "stage7"};

TEST(NearestKeyTest, AMistypedKeyNamesTheOneItMostLikelyMeant) {
    struct Case {
        std::string given;
        std::span<const std::string_view> known;
        std::string_view nearest;  // empty: none
    };
    const Case cases[] = {
        {"feedrate", kStage1, "feedRate"},       // case alone
        {"FEEDRATE", kStage1, "feedRate"},       // case alone, every letter
        {"fedRate", kStage1, "feedRate"},        // a letter left out
        {"feedRates", kStage1, "feedRate"},      // a letter too many
        {"feedRaet", kStage1, "feedRate"},       // neighbours swapped
        {"initalconc", kStage1, "initialConc"},  // an edit and case
        {"finalConz", kStage1, "finalConc"},     // a letter replaced
        {"gruop", kStage1, "group"},             // a swap within a short key
        {"grp", kStage1, ""},                    // two edits of five letters
        {"zebra", kStage1, ""},
        {"", kStage1, ""},
        {"stgae2", kTables, "stage2"},
        {"Stage3", kTables, "stage3"},
        {"stage8", kTables, ""},  // one edit from each: none is nearer
        {"stage", kTables, ""},
        {std::string(100000, 't'), kTables, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.substr(0, 20));
        EXPECT_EQ(nearestKey(c.given, c.known), c.nearest);
    }
}

}  // namespace
