/*
 * Lists the companion's states together with their names as text.
 */
#pragma once

#include <array>

namespace Orvane::Nyra {

// clang-format off
enum class NyraState {
    Idle, Dialogue, FollowPlayer, Watch, Cooking, DinnerConversation, CutsceneMode,
    DancingFirst, DancingSecond, DancingThird
};

// Only the argument's type matters. Names match states by position, so a new state needs the same
// place in both lists.
constexpr auto EnumNames(NyraState) {
    return std::array{
        "Idle", "Dialogue", "FollowPlayer", "Watch", "Cooking", "DinnerConversation", "CutsceneMode",
        "DancingFirst", "DancingSecond", "DancingThird"};
}
// clang-format on

}  // namespace Orvane::Nyra
