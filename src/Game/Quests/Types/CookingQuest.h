/*
 * Declares a quest with two independent threads: a voiced scene that holds the player's view on
 * Nyra, and an armed object whose use goes to the next quest. Initialize must bind the scene
 * objects before OnStart.
 */
#pragma once

#include "Game/Quests/Types/Companion.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// The player watches Nyra go to the stove, then slices the ingredient on the board.
class CookingQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, Nyra::NyraFactory& nyraFactory, InteractiveObject& cookingInteractive,
                    Engine::SceneObject& fallbackSpawn, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings, Character::CharacterFactory& characterFactory,
                    Character::Input::IInputService& inputService);

    QuestType Type() const override { return QuestType::Cooking; }
    void OnStart() override;

private:
    // Undoes the restrictions that OnStart puts on movement, camera and mobile controls.
    void ReleasePlayer() const;

    Settings::LocalizationParameters _textToPrint;
    // FindScissor stands unless the fields name another quest.
    std::string _nextQuestName = Id(QuestType::FindScissor);

    Companion _nyra;
    QuestTarget _cookingInteractive;
    Voice _voice;
    Character::Input::IInputService* _inputService = nullptr;
};

}  // namespace Orvane::Quests::Types
