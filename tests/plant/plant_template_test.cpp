#include "plant/plant_template.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "stages/record_units.h"
#include "stages/stage_list.h"

namespace {

std::vector<const DialogLayout*> inputLayouts() {
    std::vector<const DialogLayout*> layouts;
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int) {
        layouts.push_back(&Stage::inputLayout);
        return true;
    });
    return layouts;
}

TEST(PlantTemplateTest, EveryInputFieldHasItsOwnExampleValue) {
    EXPECT_EQ(exampleMismatch(inputLayouts()), "");
}

// Each key's comment, the line above it, gives the field's unit before its
// limits ("безразмерный" for a factor); a text field has none.
TEST(PlantTemplateTest, EveryNumericFieldsCommentGivesItsUnit) {
    std::istringstream in(plantTemplate());
    std::string comment;
    int stage = 0, keys = 0;
    for (std::string line; std::getline(in, line); comment = line) {
        if (line.starts_with("[stage")) stage = line[6] - '0';
        const std::size_t eq = line.find(" = ");
        if (stage == 0 || line.starts_with("#") || eq == std::string::npos) continue;
        SCOPED_TRACE(line);
        ++keys;
        const std::string key = line.substr(0, eq);
        const char* unit = recordUnit(recordName(stage, false), key);
        ASSERT_NE(unit, nullptr) << "a unit listed for every input key";
        if (line[eq + 3] == '"') {
            EXPECT_EQ(comment.find("; от "), std::string::npos) << comment;
            continue;
        }
        const std::string shown = *unit ? cp866::toUtf8(unit) : "безразмерный";
        EXPECT_NE(comment.find(" (" + shown + "; от "), std::string::npos) << comment;
    }
    EXPECT_EQ(keys, 35);
    const std::string text = plantTemplate();
    for (const char* line :
         {"# Тепловые нагрузки: Корпус 1, Корпус 2, Корпус 3 (кВт; от -1e+50 до 1e+50)\n",
          "(кВт/(м2·К); от -1e+50 до 1e+50)\nheatTransferCoeff = ",
          "(Дж/кг; от -1e+50 до 1e+50)\nspecificVaporizationHeat = "})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// Stage 2's input layout with its items edited.
struct LayoutCase {
    const char* name;
    std::vector<DialogItem> items;
    std::string mismatch;
};

std::vector<DialogItem> stage2Items() {
    const auto& items = Stage2::inputLayout.items;
    return {items.begin(), items.end()};
}

std::vector<DialogItem> withField(const char* key, int copies) {
    std::vector<DialogItem> items = stage2Items();
    for (int i = 0; i < copies; ++i)
        items.push_back(numericField(key, {38, 16, 50, 17}, {1, 16, 10, 17}, "Поле"_cp, 0, 1));
    return items;
}

std::vector<DialogItem> without(const char* key, std::size_t count) {
    std::vector<DialogItem> items = stage2Items();
    for (auto it = items.end(); count > 0 && it != items.begin();) {
        --it;
        if (it->isField() && std::string_view(it->key) == key) {
            it = items.erase(it);
            --count;
        }
    }
    return items;
}

TEST(PlantTemplateTest, AFieldWithoutItsValueOrAValueWithoutItsFieldIsNamed) {
    const LayoutCase cases[] = {
        {"a new field", withField("newField", 1), "stage2.newField: fields 1, example values 0"},
        {"a fourth effect", withField("normalDepression", 1),
         "stage2.normalDepression: fields 4, example values 3"},
        {"an effect less", without("hydraulicLoss", 1),
         "stage2.hydraulicLoss: fields 2, example values 3"},
        {"a key gone", without("normalDepression", 3),
         "stage2.normalDepression: an example value of no field"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const DialogLayout*> layouts = inputLayouts();
        const DialogLayout edited{Stage2::inputLayout.bounds, Stage2::inputLayout.title, c.items};
        layouts[1] = &edited;
        EXPECT_EQ(exampleMismatch(layouts), c.mismatch);
    }
    std::vector<const DialogLayout*> sixStages = inputLayouts();
    sixStages.pop_back();
    EXPECT_EQ(exampleMismatch(sixStages), "stage7.tubeOuterDiameter: an example value of no field");
}

}  // namespace
