/*
 * Declares the quest in which using one switch ends the flickering and leads to the search for
 * batteries. Describe reads the text, Initialize connects the scene, and OnStart then arms the
 * switch, whose use calls OnSwitched.
 */
#pragma once

#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Act1/FlickeringLights.h"
#include "Game/Quests/Act1/IAct1Teleport.h"
#include "Game/Quests/Types/Quest.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

class Act1RestartElectricityQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& electricitySwitch, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings, Character::CharacterFactory& characterFactory,
                    FlickeringLights& flickeringLights, Act1MapSwitcher& mapSwitcher, IAct1Teleport& teleport);

    QuestType Type() const override { return QuestType::Act1RestartElectricity; }
    void OnStart() override;

private:
    // Disarms the switch before anything else, so it takes effect once per start.
    void OnSwitched();

    Settings::LocalizationParameters _textToPrint;

    QuestTarget _electricitySwitch;
    Voice _voice;
    Engine::Ref<FlickeringLights> _flickeringLights;
    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
    // Null until Initialize; OnStart uses it without a check.
    IAct1Teleport* _act1Teleport = nullptr;
};

}  // namespace Orvane::Quests::Types
