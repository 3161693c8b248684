#include "core/dialog_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const DialogItem kItems[] = {
    textField("name", {0, 0, 5, 1}, {}, nullptr, 10),
    numericField("a", {0, 1, 5, 2}, {}, nullptr, 0, 10),
    staticText({0, 2, 5, 3}, "x"),
    numericField("a", {0, 3, 5, 4}, {}, nullptr, 0, 10),
    button({0, 4, 5, 5}, "b", 1, 0),
    resultField("a", {0, 5, 5, 6}, {}, nullptr),
    resultField("c", {0, 6, 5, 7}, {}, nullptr),
};
const DialogLayout kLayout{{0, 0, 10, 10}, "t", kItems};

TEST(DialogItemsTest, ForEachFieldGivesKeysElementsAndOffsetsInTableOrder) {
    std::vector<std::string> seen;
    forEachField(kLayout, [&seen](const LayoutField& f) {
        seen.push_back(std::string(f.item.key) + "[" + std::to_string(f.element) + "]@" +
                       std::to_string(f.offset));
    });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"name[0]@0", "a[0]@10", "a[1]@18", "a[2]@26", "c[0]@34"}))
        << "texts take their buffer length, numbers 8 bytes; other items take nothing";
}

}  // namespace
