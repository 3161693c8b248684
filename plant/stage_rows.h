#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "stages/stage_list.h"

// A table whose rows are in the order of their member stage (1 to
// kStageCount): where each stage's rows start, found once, and the row of a
// stage's key.
template <class Row, std::size_t N>
class StageRows {
public:
    constexpr explicit StageRows(const Row (&rows)[N]) : table(rows) {
        std::size_t i = 0;
        for (int n = 1; n <= kStageCount + 1; ++n) {
            while (i < N && rows[i].stage < n) ++i;
            starts[static_cast<std::size_t>(n)] = i;
        }
    }

    // The row of stage n's key, or null.
    constexpr const Row* find(int n, std::string_view key) const {
        if (n < 1 || n > kStageCount) return nullptr;
        const auto s = static_cast<std::size_t>(n);
        for (std::size_t i = starts[s]; i < starts[s + 1]; ++i)
            if (table[i].key == key) return &table[i];
        return nullptr;
    }

private:
    const Row (&table)[N];
    std::array<std::size_t, kStageCount + 2> starts{};
};
