/*
 * Lists the quests and gives each the string id that GoToQuest and the nextQuestName fields use.
 */
#pragma once

#include "Engine/Core/TypeName.h"

#include <array>

namespace Orvane::Quests::Types {

// clang-format off
/// A quest's id is the name of its value. Saved games hold these names, misspellings included.
enum class QuestType {
    Prologue, FindNyra, TalkToNyra, ExploreHouse, ExploreBathroom, ExploreBedroom, ExploreHall, ExploreDiningRoom,
    Cooking, GoToKitchen, FindScissor, BringScissorToNyra, DancingWithNyraMiniGame, FixedRadio, NyraCastomization,
    CharacterControl, PrologueExplore, EndPrologue,
    Act1CheckTable, Act1CollectItems, Act1DeliverItems, Act1GoToTeleport, Act1RestartElectricity, Act1FindBatteries,
    Act1InsertBatteries, Act1FinalTeleport
};

// Must list the names in the order of the enum. Cooking has the value 8 and is the ninth string
// here, so a value inserted before it in the enum alone would shift the names from there on. The
// array takes its size from this list, so the compiler doesn't compare it with the enum here.
constexpr auto EnumNames(QuestType) {
    return std::array{
        "Prologue", "FindNyra", "TalkToNyra", "ExploreHouse", "ExploreBathroom", "ExploreBedroom", "ExploreHall",
        "ExploreDiningRoom", "Cooking", "GoToKitchen", "FindScissor", "BringScissorToNyra", "DancingWithNyraMiniGame",
        "FixedRadio", "NyraCastomization",
        "CharacterControl", "PrologueExplore", "EndPrologue",
        "Act1CheckTable", "Act1CollectItems", "Act1DeliverItems", "Act1GoToTeleport", "Act1RestartElectricity",
        "Act1FindBatteries", "Act1InsertBatteries", "Act1FinalTeleport"};
}
// clang-format on

constexpr const char* Id(QuestType type) { return Engine::NameOf(type); }

}  // namespace Orvane::Quests::Types
