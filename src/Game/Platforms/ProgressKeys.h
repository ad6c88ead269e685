#pragma once

/// Where the story's progress is stored. The quests write these; the boot scene and the menu read them.
namespace Orvane::Platforms::ProgressKeys {

inline constexpr const char* PrologueCompleted = "PrologueCompleted";
inline constexpr const char* Act1Completed = "Act1Completed";
inline constexpr const char* Act1Quest = "last_quest_act1";
inline constexpr const char* HouseQuest = "last_quest";
/// The text "true" once the story has been finished.
inline constexpr const char* GameEnded = "GameEnded";

/// Holds one of the two texts below.
inline constexpr const char* WardrobeQuest = "QuestCompletedFlag";
// They read the wrong way round, but saved games depend on it.
inline constexpr const char* QuestDone = "false";
inline constexpr const char* QuestToDo = "true";

}  // namespace Orvane::Platforms::ProgressKeys
