/*
 * Declares a counting quest that adds Nyra as a follower and passes its own next quest to the
 * base.
 */
#pragma once

#include "Game/Quests/Types/Companion.h"
#include "Game/Quests/Types/CountingQuest.h"

namespace Orvane::Quests::Types {

/// Looking at the things in one room, with Nyra following.
class ExploreHouseQuest : public CountingQuest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& interactiveObjects,
                    Nyra::NyraFactory& nyraFactory, Engine::SceneObject& fallbackSpawn, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings);

    QuestType Type() const override { return QuestType::ExploreHouse; }
    void OnStart() override;

private:
    // Makes ShowCounter call Show on the quest panel, where the base's default would leave its
    // visibility alone.
    bool ShowsPanelWhenCounting() const override { return true; }

    // Stands unless the fields name another quest.
    std::string _nextQuestName = Id(QuestType::GoToKitchen);

    Companion _nyra;
};

}  // namespace Orvane::Quests::Types
