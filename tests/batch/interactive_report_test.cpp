#include <gtest/gtest.h>

#include <string>

#include "batch/options.h"
#include "batch/plant_file.h"
#include "batch/plant_template.h"
#include "batch/run_batch.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"

namespace {

class InteractiveReportTest : public AppFixture {
protected:
    // Types a stage's texts into its new input dialog, whose focus is on its
    // second selectable control, and presses "Задано".
    template <class Stage>
    void typeStage(const FieldTexts& texts) {
        key(kbShiftTab);
        std::size_t i = 0;
        forEachField(Stage::inputLayout, [&](const LayoutField& f) {
            const std::string& text = texts[i++];
            if (f.item.kind == DialogItem::Kind::resultField) return;
            term.pushText(text);
            key(kbTab);
        });
        key(kbEnter);
    }
    TempDir dir{"evap-interactive"};
};

TEST_F(InteractiveReportTest, TheTemplateTypedIntoTheDialogsPrintsTheSameReportAsTheBatchRun) {
    PlantFile plant;
    std::string error;
    ASSERT_TRUE(parsePlantText(plantTemplate(), "template", plant, error)) << error;

    key(kbAlt1);
    forEachStage([&]<class Stage>(std::type_identity<Stage>, int n) {
        typeStage<Stage>(plant.stages[static_cast<std::size_t>(n - 1)]->texts());
        if (n == 1) key(kbTab);  // from "Задано" to "Продолж"
        key(kbEnter);  // "Продолж", or "Продолжение" in the results dialog
        return true;
    });
    key(kbAltP);
    key(kbEnter);  // the printer prompt
    key(kbAltX);
    app->run();
    ASSERT_EQ(messages(), std::vector<std::string>{"Подготовьте принтер к работе и нажмите ввод"});
    EXPECT_EQ(term.fallbackCount(), 0);
    const std::string typed = TempDir::read("PRN");

    TempDir::write("plant.toml", plantTemplate());
    const char* args[] = {"--batch", "plant.toml", "--report", "batch.prn"};
    Options options;
    ASSERT_TRUE(parseOptions(4, args, options, error));
    std::FILE* devNull = std::fopen("/dev/null", "w");
    EXPECT_EQ(runBatch(options, devNull, devNull), 0);
    std::fclose(devNull);

    EXPECT_NE(typed.find("Количество греющих трубок :110.28618"_cp), std::string::npos)
        << "the whole chain ran";
    EXPECT_EQ(TempDir::read("batch.prn"), typed);
}

}  // namespace
