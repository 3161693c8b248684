#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/stage_dialogs.h"
#include "support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kPrompt = "Подготовьте принтер к работе и нажмите ввод";
const char* const kNotReady = "Принтер не готов.\nПроверьте и повторите операцию";

// Runs the application in a directory of its own, where "PRN" is created.
class PrintReportTest : public AppFixture {
protected:
    void SetUp() override {
        saved = fs::current_path();
        dir = fs::temp_directory_path() / ("evap-prn-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        AppFixture::SetUp();
    }
    void TearDown() override {
        AppFixture::TearDown();
        fs::current_path(saved);
        fs::remove_all(dir);
    }
    // Alt-P, Enter on the prompt, Alt-X.
    void print(std::uint16_t promptKey = kbEnter) {
        key(kbAltP);
        key(promptKey);
        key(kbAltX);
        app->run();
    }
    std::vector<std::string> reportLines() {
        std::ifstream in("PRN", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::vector<std::string> lines;
        std::string line;
        std::istringstream text(s.str());
        while (std::getline(text, line)) lines.push_back(cp866::toUtf8(line));
        return lines;
    }
    // The report line with the given number, counted as the line table
    // counts them (a leading line feed in a text makes an empty line that is
    // not numbered).
    std::string numberedLine(int n) {
        int k = 0;
        for (const std::string& l : reportLines())
            if (!l.empty() && l != " " && ++k == n) return l;
        return {};
    }

    TStageDialog& createStage(int index) {
        TStageDialog*& d = app->stageDialogs[static_cast<std::size_t>(index)];
        if (!d) d = createStageDialog(index, app->stageDialogs);
        return *d;
    }

    fs::path saved, dir;
};

TEST_F(PrintReportTest, FreshProgramPrintsZerosAfterThePrompt) {
    print();
    EXPECT_EQ(messages(), std::vector<std::string>{kPrompt});
    std::ifstream in("PRN", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.rfind("\nРасчет 1 / Данные.\n"_cp, 0), 0u);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(numberedLine(14), "Корпус 1    0");
    EXPECT_EQ(numberedLine(200), "Количество греющих трубок :0");
    EXPECT_EQ(app->stageDialogs[0], nullptr) << "printing creates no dialog";
}

TEST_F(PrintReportTest, EachValueComesFromItsOwnStageNotFromASnapshot) {
    static_cast<StageDialogOf<Stage2>&>(createStage(1)).input.normalDepression[0] = 2.5;
    auto& s3 = static_cast<StageDialogOf<Stage3>&>(createStage(2));
    s3.input.solutionDensity[0] = 1180;
    s3.stage2Input.normalDepression[0] = 99;  // a stale snapshot
    auto& s6 = static_cast<StageDialogOf<Stage6>&>(createStage(5));
    s6.stage3Input.solutionDensity[0] = 77;
    s6.input.wallConductivity = 46.5;
    s6.input.scaleConductivity = 2;
    print(kbEsc);  // closing the prompt any way still prints
    EXPECT_EQ(numberedLine(14), "Корпус 1    2.5");
    EXPECT_EQ(numberedLine(144), "Корпус 1    1180");
    EXPECT_EQ(numberedLine(137), "Коэффициенты теплопроводности стенки и накипи, соотв.:46.52");
}

TEST_F(PrintReportTest, PrinterThatCannotBeOpenedIsReportedAndPrintingAgainWorks) {
    fs::create_directory("PRN");
    key(kbAltP);
    key(kbEnter);
    key(kbEnter);
    term.pushCheck([](const MemoryTerminal&) { fs::remove("PRN"); });
    key(kbAltP);
    key(kbEnter);
    key(kbAltX);
    app->run();
    EXPECT_EQ(messages(), (std::vector<std::string>{kPrompt, kNotReady, kPrompt}));
    EXPECT_EQ(reportLines().size(), 213u);
}

// A printer that takes no report (a full device, a pipe without a reader
// that would block) is not ready, not passed off as printed.
TEST_F(PrintReportTest, APrinterThatCannotBeWrittenIsNotReady) {
    const struct {
        const char* name;
        bool (*make)();
    } cases[] = {
        {"a link to a full device", [] { return symlink("/dev/full", "PRN") == 0; }},
        {"a pipe without a reader", [] { return mkfifo("PRN", 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("PRN");
        opened.clear();
        ASSERT_TRUE(c.make());
        key(kbAltP);
        key(kbEnter);
        key(kbEnter);  // the warning
        key(kbAltX);
        app->run();
        EXPECT_EQ(messages(), (std::vector<std::string>{kPrompt, kNotReady}));
    }
}

TEST_F(PrintReportTest, PipeWithReaderGetsTheSameBytesAsAFile) {
    print();
    std::ifstream file("PRN", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), {});
    fs::remove("PRN");
    ASSERT_EQ(mkfifo("PRN", 0600), 0);
    const int reader = open("PRN", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    opened.clear();
    print();
    std::string got(expected.size() + 1, '\0');
    const ssize_t n = read(reader, got.data(), got.size());
    close(reader);
    got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(messages(), std::vector<std::string>{kPrompt});
    EXPECT_EQ(got, expected);
}

}  // namespace
