#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

using AllStages = std::tuple<Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7>;
inline constexpr int kStageCount = std::tuple_size_v<AllStages>;

// Calls fn(std::type_identity<StageN>{}, N) for N = 1 to 7 in order while it
// returns true; returns false if a call did.
template <class Fn>
bool forEachStage(Fn&& fn) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (
            fn(std::type_identity<std::tuple_element_t<I, AllStages>>{}, static_cast<int>(I) + 1) &&
            ...);
    }
    (std::make_index_sequence<kStageCount>{});
}
