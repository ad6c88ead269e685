#pragma once

#include "Engine/Services/Preferences.h"
#include "Game/Nyra/NyraFactory.h"
#include "Game/Quests/BaseQuestService.h"
#include "Harness/HudTest.h"

namespace Orvane::Tests {

/// The shipped story scenes, entered as from a saved game.
class StoryTest : public HudTest {
protected:
    /// Writes what the game has saved by the time that quest of Act 1 or the house starts.
    void SaveAt(const std::string& quest) {
        auto& store = Get<Engine::Preferences>();
        const bool isInAct1 = quest.starts_with("Act1");
        store.SetInt("PrologueCompleted", 1);
        store.SetInt("Act1Completed", isInAct1 ? 0 : 1);
        store.SetString(isInAct1 ? "last_quest_act1" : "last_quest", quest);
    }

    void ResumeAt(const std::string& quest) {
        SaveAt(quest);
        LoadScene(quest.starts_with("Act1") ? "Act1Scene" : "GameScene");
        RunFrames(2);
    }

    std::string CurrentQuest() { return Get<Quests::BaseQuestService>().CurrentQuestId(); }
    Nyra::NyraBehaviour& TheNyra() { return *Get<Nyra::NyraFactory>().CurrentNyra(); }

    /// Stands the player by the object and uses it, as a click on it would.
    void Use(std::string_view name) {
        MovePlayerTo(Engine::Flat(Object(name).Position() - Object(name).Forward()));
        Find<WorldInteractions::InteractiveObject>(name).Interact();
    }
};

}  // namespace Orvane::Tests
