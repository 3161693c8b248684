#include <gtest/gtest.h>

#include <string>

#include "cli/parse_options.h"
#include "cli/run_file.h"
#include "plant/plant_template.h"
#include "plant/read_plant.h"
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

    // Types every stage of the file into the dialogs, continues the chain
    // from each and prints: the report the printer got.
    std::string typedReport(const std::string& toml) {
        PlantFile plant;
        std::string error;
        EXPECT_TRUE(parsePlantText(toml, "plant.toml", plant, error)) << error;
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
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"Подготовьте принтер к работе и нажмите ввод"});
        EXPECT_EQ(term.fallbackCount(), 0);
        return TempDir::read("PRN");
    }

    // The status of a batch run with the arguments, its output thrown away.
    static int runQuietly(std::vector<const char*> args) {
        Options options;
        std::string error;
        EXPECT_TRUE(parseOptions(static_cast<int>(args.size()), args.data(), options, error));
        std::FILE* devNull = std::fopen("/dev/null", "w");
        const int status = runBatch(options, devNull, devNull);
        std::fclose(devNull);
        return status;
    }

    TempDir dir{"evap-interactive"};
};

TEST_F(InteractiveReportTest, TheTemplateTypedIntoTheDialogsPrintsTheSameReportAsTheBatchRun) {
    const std::string typed = typedReport(plantTemplate());

    TempDir::write("plant.toml", plantTemplate());
    EXPECT_EQ(runQuietly({"--batch", "plant.toml", "--report", "batch.prn"}), 0);

    EXPECT_NE(typed.find("Количество греющих трубок :110.28618"_cp), std::string::npos)
        << "the whole chain ran";
    EXPECT_EQ(TempDir::read("batch.prn"), typed);
}

TEST_F(InteractiveReportTest, TheIteratedPlantTypedIntoTheDialogsPrintsTheIteratedReport) {
    TempDir::write("plant.toml", plantTemplate());
    ASSERT_EQ(runQuietly({"--batch", "plant.toml", "--iterate", "--tolerance", "0.5",
                          "--write-plant", "iterated.toml", "--report", "iterated.prn"}),
              0);

    const std::string typed = typedReport(TempDir::read("iterated.toml"));

    EXPECT_NE(typed.find("Количество греющих трубок :109.69"_cp), std::string::npos)
        << "the second pass's chain";
    EXPECT_EQ(TempDir::read("iterated.prn"), typed);
}

}  // namespace
