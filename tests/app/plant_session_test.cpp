#include "app/plant_session.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"
#include "dialogs/field_texts.h"
#include "dialogs/stage_dialogs.h"
#include "plant/plant_template.h"
#include "steam/saturation.h"
#include "support/app_fixture.h"

namespace {

// A session over the template with "auto" values, and its dialogs as the
// chain creates them.
class PlantSessionTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        OpenedPlant plant;
        plant.path = "plant.toml";
        plant.text = plantTemplate(true);
        std::string error;
        ASSERT_TRUE(parsePlantText(plant.text, plant.path, plant.plant, error)) << error;
        session = std::make_unique<PlantSession>(std::move(plant));
    }

    TStageDialog& open(int n) {
        TStageDialog*& d = app->stageDialogs[static_cast<std::size_t>(n - 1)];
        if (!d) {
            d = createStageDialog(n - 1, app->stageDialogs);
            session->typeInto(n - 1, *d);
        }
        d->prefill(app->stageDialogs);
        session->fill(n - 1, app->stageDialogs);
        return *d;
    }

    // Stage 2 as if computed, with these secondary vapour temperatures.
    void stage2Computed(double t1, double t2, double t3) {
        auto& s2 = static_cast<StageDialogOf<Stage2>&>(open(2));
        s2.result.secondaryVaporTemp[0] = t1;
        s2.result.secondaryVaporTemp[1] = t2;
        s2.result.secondaryVaporTemp[2] = t3;
    }

    std::unique_ptr<PlantSession> session;
};

constexpr std::size_t kVaporizationHeat = 0;  // stage 3's first three fields

TEST_F(PlantSessionTest, TheFilesTextsAreTypedAndPressuresShowTheirTemperature) {
    const FieldTexts s1 = fieldTexts(open(1));
    EXPECT_EQ(s1[0], "Иванов И.И."_cp);
    EXPECT_EQ(s1[2], "10000");
    const FieldTexts s2 = fieldTexts(open(2));
    EXPECT_EQ(s2[0], numberText(*steam::saturationTemperature(6)));
    EXPECT_EQ(s2[1], numberText(*steam::saturationTemperature(0.2)));
    EXPECT_EQ(session->editedText(app->stageDialogs), plantTemplate(true))
        << "nothing typed, nothing changed";
}

TEST_F(PlantSessionTest, AutoIsEmptyUntilItsStageHasComputedThenFilledUntilEdited) {
    EXPECT_EQ(fieldTexts(open(3))[kVaporizationHeat], "");
    stage2Computed(140, 110, 60);
    FieldTexts s3 = fieldTexts(open(3));
    EXPECT_EQ(s3[kVaporizationHeat], numberText(*steam::vaporizationHeat(140)));
    EXPECT_EQ(s3[kVaporizationHeat + 1], numberText(*steam::vaporizationHeat(110)));

    // An edited field keeps its text when stage 2 computes anew; the others
    // follow.
    setFieldText(open(3), kVaporizationHeat + 1, "2250");
    stage2Computed(141, 111, 61);
    s3 = fieldTexts(open(3));
    EXPECT_EQ(s3[kVaporizationHeat], numberText(*steam::vaporizationHeat(141)));
    EXPECT_EQ(s3[kVaporizationHeat + 1], "2250");

    const std::string edited = session->editedText(app->stageDialogs);
    EXPECT_NE(edited.find("\nvaporizationHeat = [\"auto\", 2250, \"auto\"]\n"), std::string::npos);
    EXPECT_NE(edited.find("\nsecondaryVaporPressure = \"auto\"\n"), std::string::npos);
    EXPECT_NE(edited.find("\nheatingSteamTemp = { pressure = 6 }\n"), std::string::npos);
}

}  // namespace
