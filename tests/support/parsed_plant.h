#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plant/read_plant.h"

// The plant file of a text, as "plant.toml"; a refusal fails the test.
inline PlantFile parsed(const std::string& toml) {
    PlantFile plant;
    std::string error;
    EXPECT_TRUE(parsePlantText(toml, "plant.toml", plant, error)) << error;
    return plant;
}
