#include "plant/edit_plant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp866.h"
#include "plant/plant_template.h"
#include "support/parsed_plant.h"

namespace {

// A field as a user leaves it: a text typed (UTF-8 here), or "auto" kept.
struct Typed {
    int stage;
    const char* key;
    int element;
    const char* text;  // null: stays automatic
};

PlantFile typedInto(PlantFile plant, const std::vector<Typed>& typed) {
    for (int n = 1; n <= kStageCount; ++n)
        if (!plant.stages[static_cast<std::size_t>(n - 1)])
            plant.stages[static_cast<std::size_t>(n - 1)] = emptyStage(n);
    for (const Typed& t : typed) {
        PlantField* f = plant.stages[static_cast<std::size_t>(t.stage - 1)]->find(t.key, t.element);
        EXPECT_NE(f, nullptr) << t.key;
        if (!f || !t.text) continue;
        f->text = cp866::fromUtf8(t.text);
        f->automatic = false;
        f->pressure = 0;
    }
    return plant;
}

struct EditCase {
    const char* name;
    std::string file;
    std::vector<Typed> typed;
    std::string want;
};

class EditPlantTest : public testing::TestWithParam<EditCase> {};

// The file comes out as wanted, and reads back with every text as typed.
TEST_P(EditPlantTest, WritesTheTypedTextsInPlace) {
    const EditCase& c = GetParam();
    PlantFile before = parsed(c.file);
    for (int n = 1; n <= kStageCount; ++n)
        if (!before.stages[static_cast<std::size_t>(n - 1)])
            before.stages[static_cast<std::size_t>(n - 1)] = emptyStage(n);
    const PlantFile after = typedInto(before, c.typed);
    const std::string edited = editPlantText(c.file, before, after);
    EXPECT_EQ(edited, c.want);
    const PlantFile back = parsed(edited);
    for (const Typed& t : c.typed) {
        SCOPED_TRACE(t.key);
        const auto& stage = back.stages[static_cast<std::size_t>(t.stage - 1)];
        ASSERT_TRUE(stage.has_value());
        const PlantField* f = stage->find(t.key, t.element);
        ASSERT_NE(f, nullptr);
        if (t.text) {
            EXPECT_EQ(f->text, cp866::fromUtf8(t.text));
            EXPECT_FALSE(f->automatic);
        } else {
            EXPECT_TRUE(f->automatic);
        }
    }
}

const EditCase kEditCases[] = {
    {"NothingTypedChangesNothing",
     "# plant\n[stage1]  # one\nfeedRate = 10000  # kg/h\n",
     {{1, "feedRate", 0, "10000"}},
     "# plant\n[stage1]  # one\nfeedRate = 10000  # kg/h\n"},
    {"NumberInPlaceCommentsKept",
     "# plant\n[stage1]  # one\nfeedRate = 10000  # kg/h\ninitialConc = 10\n",
     {{1, "feedRate", 0, "12500"}},
     "# plant\n[stage1]  # one\nfeedRate = 12500  # kg/h\ninitialConc = 10\n"},
    {"ColumnsCountCharactersNotBytes",
     "[stage1]\nfullName = \"Петров\"  # й\n"
     "group = 'ХТ-31'\nfinalConc = 30\n"
     "[stage2]\nhydraulicLoss = [\"один\", 1, 1]\n",
     {{1, "group", 0, "ХТ-32"}, {2, "hydraulicLoss", 1, "2"}},
     "[stage1]\nfullName = \"Петров\"  # й\n"
     "group = \"ХТ-32\"\nfinalConc = 30\n"
     "[stage2]\nhydraulicLoss = [\"один\", 2, 1]\n"},
    {"CarriageReturnsAndTabs",
     "[stage1]\r\n\tfeedRate\t=\t10000\t# kg/h\r\n\tinitialConc = 10\r\n",
     {{1, "feedRate", 0, "5"}, {1, "initialConc", 0, "12"}},
     "[stage1]\r\n\tfeedRate\t=\t5\t# kg/h\r\n\tinitialConc = 12\r\n"},
    {"AfterAStringOverLines",
     "[stage1]\nfullName = \"\"\"Ива\\\n   nov\"\"\" # й\ngroup = \"ХТ\"\n",
     {{1, "fullName", 0, "Петров"}, {1, "group", 0, "ХТ-1"}},
     "[stage1]\nfullName = \"Петров\" # й\ngroup = \"ХТ-1\"\n"},
    {"ElementOfAnArrayOverLines",
     "[stage2]\nnormalDepression = [\n  3.4,  # one\n  5.6,\n  17 ]\n",
     {{2, "normalDepression", 1, "6.25"}},
     "[stage2]\nnormalDepression = [\n  3.4,  # one\n  6.25,\n  17 ]\n"},
    {"TextThatIsNoNumberIsAString",
     "[stage1]\nfeedRate = 10000\ninitialConc = 10\n",
     {{1, "feedRate", 0, "1,5"}, {1, "initialConc", 0, ""}},
     "[stage1]\nfeedRate = \"1,5\"\ninitialConc = \"\"\n"},
    {"OneElementOfAWholeAutoTheOthersStayAuto",
     "[stage3]\nvaporizationHeat = \"auto\"  # r\n",
     {{3, "vaporizationHeat", 0, nullptr},
      {3, "vaporizationHeat", 1, "2200"},
      {3, "vaporizationHeat", 2, nullptr}},
     "[stage3]\nvaporizationHeat = [\"auto\", 2200, \"auto\"]  # r\n"},
    {"PressureReplacedByTheTemperatureTyped",
     "[stage2]\nheatingSteamTemp = { pressure = 6 }  # P\ncondenserVaporTemp = { pressure = "
     "0.2 }\n",
     {{2, "heatingSteamTemp", 0, "160"}, {2, "condenserVaporTemp", 0, nullptr}},
     "[stage2]\nheatingSteamTemp = 160  # P\ncondenserVaporTemp = { pressure = 0.2 }\n"},
    {"MissingKeysGoRightUnderTheHeader",
     "[stage1]  # one\nfeedRate = 1\n[stage2]\n",
     {{1, "initialConc", 0, "10"}, {1, "finalConc", 0, "30"}, {2, "hydraulicLoss", 2, "1"}},
     "[stage1]  # one\ninitialConc = 10\nfinalConc = 30\nfeedRate = 1\n"
     "[stage2]\nhydraulicLoss = [\"\", \"\", 1]\n"},
    {"MissingKeyUnderAHeaderOnTheLastLine",
     "[stage1]\nfeedRate = 1\n[stage2]",
     {{2, "heatingSteamTemp", 0, "158"}},
     "[stage1]\nfeedRate = 1\n[stage2]\nheatingSteamTemp = 158\n"},
    {"MissingKeyInAnInlineTable",
     "stage1 = { feedRate = 1 }  # inline\nstage2 = {}\n",
     {{1, "finalConc", 0, "30"}, {2, "heatingSteamTemp", 0, "158"}},
     "stage1 = { feedRate = 1, finalConc = 30 }  # inline\n"
     "stage2 = { heatingSteamTemp = 158}\n"},
    {"MissingKeyAmongDottedKeys",
     "stage1.feedRate = 1\nstage1.initialConc = 10\n[stage2]\n",
     {{1, "finalConc", 0, "30"}},
     "stage1.finalConc = 30\nstage1.feedRate = 1\nstage1.initialConc = 10\n[stage2]\n"},
    {"MissingTablesAddedAtTheEndInStageOrder",
     "[stage1]\nfeedRate = 1",
     {{6, "scaleThickness", 0, "0.001"}, {5, "heatLossFactor", 0, "1.05"}},
     "[stage1]\nfeedRate = 1\n\n[stage5]\nheatLossFactor = 1.05\n"
     "\n\n[stage6]\nscaleThickness = 0.001\n"},
    {"ByteOrderMarkBeforeTheFirstLine",
     "\xEF\xBB\xBFstage1 = { feedRate = 1 }\n",
     {{1, "feedRate", 0, "2"}},
     "\xEF\xBB\xBFstage1 = { feedRate = 2 }\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditPlantTest, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& c) {
                             return std::string(c.param.name);
                         });

// The template with two values changed differs from it in those two lines
// only.
TEST(EditPlantTemplateTest, TwoValuesChangedTwoLinesDiffer) {
    const std::string text = plantTemplate(true);
    const PlantFile before = parsed(text);
    const PlantFile after =
        typedInto(before, {{1, "feedRate", 0, "12000"}, {3, "waterDensity", 1, "950"}});
    const std::string edited = editPlantText(text, before, after);
    std::vector<std::string> was, now;
    for (std::size_t a = 0, b = 0; a < text.size() || b < edited.size();) {
        const std::size_t ea = text.find('\n', a), eb = edited.find('\n', b);
        const std::string la = text.substr(a, ea - a), lb = edited.substr(b, eb - b);
        if (la != lb) {
            was.push_back(la);
            now.push_back(lb);
        }
        if (ea == std::string::npos || eb == std::string::npos) break;
        a = ea + 1;
        b = eb + 1;
    }
    EXPECT_EQ(was, (std::vector<std::string>{"feedRate = 10000", "waterDensity = \"auto\""}));
    EXPECT_EQ(now, (std::vector<std::string>{"feedRate = 12000",
                                             "waterDensity = [\"auto\", 950, \"auto\"]"}));
}

}  // namespace
