/*
 * Declares the delivery quest, which joins three parts of the first act: the table's revealed
 * items, the monitor text and the teleporter. The line to speak and the group to reveal come from
 * data; the rest comes through Initialize.
 */
#pragma once

#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Act1/IAct1Teleport.h"
#include "Game/Quests/Act1/RevealTableItems.h"
#include "Game/Quests/Types/Quest.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

class Act1DeliverItemsQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& table, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings, Character::CharacterFactory& characterFactory,
                    RevealTableItems& revealTableItems, Act1MapSwitcher& mapSwitcher, IAct1Teleport& teleporter);

    QuestType Type() const override { return QuestType::Act1DeliverItems; }
    void OnStart() override;

private:
    void OnDelivered();

    Settings::LocalizationParameters _successText;
    std::string _itemsName;  ///< A group of RevealTableItems.

    QuestTarget _table;
    // Bundles the HUD, the settings and the character factory that PrintWithVoice needs.
    Voice _voice;
    Engine::Ref<RevealTableItems> _revealTableItems;
    Engine::Ref<Act1MapSwitcher> _mapSwitcher;
    // A plain pointer that is not owned, so the teleporter must outlive this quest. Null until
    // Initialize.
    IAct1Teleport* _teleporter = nullptr;
};

}  // namespace Orvane::Quests::Types
