/*
 * Checks which part of a text run reaches the screen buffer when the run overshoots its view, its
 * group or the screen. A test view writes the runs, the group holding it is painted, and two
 * helpers read the rows back as text or as a map of highlighted cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "tui/driver/screen_buffer.h"
#include "tui/group.h"

namespace {

// Writes a run on each of its rows, every run longer than the view.
class Writer : public TView {
public:
    using TView::TView;
    void draw() override {
        writeStr(0, 0, "ABCDEFGHIJKLMNO", 0x1F);
        writeCStr(0, 1, "abc~def~ghijklmn", 0x20, 0x2E);
        writeChar(-5, 2, '*', 0x30, 30);
        writeChar(0, 3, '#', 0x40, 20);  // below the view
        // A negative count draws nothing; otherwise '!' would replace the asterisks of row 2.
        writeChar(0, 2, '!', 0x40, -1);
    }
};

std::string rowText(const ScreenBuffer& s, int y) {
    std::string out;
    for (int x = 0; x < s.size().x; ++x) out += static_cast<char>(s.at(x, y).ch);
    return out;
}

std::string rowAttrs(const ScreenBuffer& s, int y, int from, int to) {
    std::string out;
    for (int x = from; x < to; ++x) out += s.at(x, y).attr == 0x2E ? 'h' : 'n';
    return out;
}

TEST(Drawing, RunsAreClippedToTheOwnerOnBothSides) {
    // The group spans columns 10 to 17; the writer starts three columns to
    // its left and ends past its right edge.
    TGroup group({10, 2, 18, 6});
    group.insert(new Writer({-3, 0, 12, 3}));
    ScreenBuffer screen({24, 7});
    group.paint(screen, {0, 0}, screen.extent());

    // The writer's column 0 is screen column 7, so screen column 10 shows the letter at index 3,
    // 'D', and column 17 the one at index 10, 'K'.
    EXPECT_EQ(rowText(screen, 2), "          DEFGHIJK      ");
    EXPECT_EQ(rowText(screen, 3), "          defghijk      ");
    EXPECT_EQ(rowAttrs(screen, 3, 10, 18), "hhhnnnnn") << "the marked letters keep their colour";
    EXPECT_EQ(rowText(screen, 4), "          ********      ");
    EXPECT_EQ(rowText(screen, 5), std::string(24, ' ')) << "nothing below the view";
    EXPECT_EQ(screen.at(9, 2).attr, 0x07);
    EXPECT_EQ(screen.at(10, 2).attr, 0x1F);
    EXPECT_EQ(screen.at(17, 4).attr, 0x30);
    EXPECT_EQ(screen.at(18, 4).attr, 0x07);
}

TEST(Drawing, AViewPastTheScreenEdgeDrawsOnlyWhatShows) {
    TGroup group({20, 5, 30, 9});
    group.insert(new Writer({0, 0, 10, 3}));
    ScreenBuffer screen({24, 7});
    group.paint(screen, {0, 0}, screen.extent());

    // The screen has only columns 20 to 23 and rows 5 and 6 of the group, so four letters of two
    // runs show.
    EXPECT_EQ(rowText(screen, 5), std::string(20, ' ') + "ABCD");
    EXPECT_EQ(rowText(screen, 6), std::string(20, ' ') + "abcd");
    EXPECT_EQ(rowAttrs(screen, 6, 20, 24), "nnnh");
}

TEST(Drawing, ResizingBlanksTheScreen) {
    ScreenBuffer screen({5, 2});
    screen.put(4, 1, {'x', 0x1F});
    // Resizing to the same dimensions must clear the cells too.
    screen.resize({5, 2});
    EXPECT_EQ(screen.at(4, 1), Cell{});
    screen.resize({7, 3});
    for (int y = 0; y < 3; ++y) EXPECT_EQ(rowText(screen, y), "       ");
}

}  // namespace
