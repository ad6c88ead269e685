#pragma once

/// Where the story's progress is stored. The quests write these; the boot scene and the menu read them.
namespace Orvane::Platforms::ProgressKeys {

inline constexpr const char* PrologueCompleted = "PrologueCompleted";
inline constexpr const char* Act1Completed = "Act1Completed";
inline constexpr const char* Act1Quest = "last_quest_act1";
inline constexpr const char* HouseQuest = "last_quest";
/// The text "true" once the story has been finished.
inline constexpr const char* GameEnded = "GameEnded";

}  // namespace Orvane::Platforms::ProgressKeys
