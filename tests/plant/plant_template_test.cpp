#include "plant/plant_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp866.h"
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
