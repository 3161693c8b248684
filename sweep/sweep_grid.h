#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plant/read_plant.h"
#include "sweep/range.h"

// The grid of a sweep: every combination of the values of its keys, the
// first key outermost.

// The most points a sweep may have.
inline constexpr std::size_t kMaxSweepPoints = 1'000'000;

// One swept key and its values.
struct SweepAxis {
    std::string key;        // as the plant file names the field: "stage2.normalDepression[3]"
    std::string label;      // the field's label (UTF-8), or empty for a per-effect field
    int stage = 0;          // 1 to 7
    std::size_t field = 0;  // the field's index in the stage's texts (transfer order)
    // The values: those of a list, or those of a range when it is empty.
    std::vector<double> list;
    Range range;
    std::size_t count() const { return list.empty() ? range.count : list.size(); }
    double value(std::size_t i) const { return list.empty() ? range.value(i) : list[i]; }
    // Value i as typed: its shortest text.
    std::string text(std::size_t i) const;
    bool pressure = false;  // the values are saturation pressures of a temperature field, kgf/cm2
};

struct SweepGrid {
    std::vector<SweepAxis> axes;
    std::size_t pointCount = 0;

    // The index among axes[axis]'s values of the point's value.
    std::size_t valueIndex(std::size_t point, std::size_t axis) const;
    // The first stage of the swept fields: the points type the same texts
    // into the stages before it.
    int firstStage() const;
    // Types the point's values into their fields of plant. A swept field
    // the file gives as "auto" or { pressure = P } takes the swept value as
    // typed; a swept pressure is typed as the saturation temperature at it.
    void apply(std::size_t point, PlantFile& plant) const;
};

// Reads one --sweep argument, KEY=FROM:TO:STEP or KEY=V1,V2,..., against the
// plant file: KEY names a numeric input field of a stage the file gives, as
// stageN.key, stageN.key[effect] for a per-effect field (effects 1 to 3), or
// stage2.heatingSteamTemp.pressure / stage2.condenserVaporTemp.pressure. A
// range gives the values sweep/range.h describes. On failure returns false
// and sets error to the reason (UTF-8).
bool parseSweepAxis(std::string_view argument, const PlantFile& plant, SweepAxis& axis,
                    std::string& error);

// The grid of every --sweep argument, in order. On failure returns false and
// sets error to one line naming the option (UTF-8).
bool makeSweepGrid(const std::vector<std::string>& arguments, const PlantFile& plant,
                   SweepGrid& grid, std::string& error);
