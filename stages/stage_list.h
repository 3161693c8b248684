#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/commands.h"
#include "stages/stage1.h"
#include "stages/stage2.h"
#include "stages/stage3.h"
#include "stages/stage4.h"
#include "stages/stage5.h"
#include "stages/stage6.h"
#include "stages/stage7.h"

// The stages in chain order: stage N is element N - 1. Everything that
// walks the stages (the chain's records, the dialogs, the menu, the command
// line, the report's tests) follows from this list.
using AllStages = std::tuple<Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7>;
inline constexpr int kStageCount = std::tuple_size_v<AllStages>;

template <int N>
using StageNumbered = std::tuple_element_t<static_cast<std::size_t>(N - 1), AllStages>;

// The menu command that starts stage n, and the stage a command starts (0
// for any other command).
constexpr std::uint16_t stageCommand(int n) { return static_cast<std::uint16_t>(cmStage1 + n - 1); }
constexpr int stageOfCommand(std::uint16_t command) {
    const int n = command - cmStage1 + 1;
    return n >= 1 && n <= kStageCount ? n : 0;
}

// Calls fn(std::type_identity<StageN>{}, N) for N = 1 to kStageCount in
// order while it returns true; returns false if a call did.
template <class Fn>
bool forEachStage(Fn&& fn) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (
            fn(std::type_identity<std::tuple_element_t<I, AllStages>>{}, static_cast<int>(I) + 1) &&
            ...);
    }
    (std::make_index_sequence<kStageCount>{});
}

// Whether the stage's model holds snapshots of earlier stages: a model of
// its own records alone takes over nothing.
template <class Stage>
inline constexpr bool takesOver = sizeof(typename Stage::Model) != sizeof(typename Stage::Own);
