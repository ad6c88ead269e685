#pragma once

#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Types/CountingQuest.h"

namespace Orvane::Quests::Types {

/// Taking the bathroom's battery grows the corridor, and taking the kitchen's removes it.
class Act1FindBatteriesQuest : public CountingQuest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& batteries, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings, Act1MapSwitcher& mapSwitcher);

    QuestType Type() const override { return QuestType::Act1FindBatteries; }
    void OnStart() override;

private:
    void OnCounted(Engine::SceneObject& battery) override;

    std::string _bathroomBatteryId;  ///< The name of its object.
    std::string _kitchenBatteryId;

    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
};

}  // namespace Orvane::Quests::Types
