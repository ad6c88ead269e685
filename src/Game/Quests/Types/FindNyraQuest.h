#pragma once

#include "Game/Nyra/Messages/CutsceneModeStateEnterMessage.h"
#include "Game/Quests/Types/Companion.h"

namespace Orvane::Quests::Types {

/// Nyra turns up once the player has looked away from her spot, and strolls about while she speaks.
class FindNyraQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, Engine::SceneObject& spawnPoint, Nyra::NyraFactory& nyraFactory,
                    Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                    const Settings::SettingsModel& settings, Nyra::Messages::CutsceneModeStateEnterMessage cutscene);

    QuestType Type() const override { return QuestType::FindNyra; }
    void OnStart() override { _spawned = false; }
    void OnUpdate() override;

private:
    void SpawnNyra();

    /// Degrees. Below half the widest field of view she is seen to pop into being.
    float _viewAngleThreshold = 0.0f;
    Settings::LocalizationParameters _textToPrint;

    Companion _nyra;
    Voice _voice;
    Nyra::Messages::CutsceneModeStateEnterMessage _cutsceneModeStateEnter;
    bool _spawned = false;
};

}  // namespace Orvane::Quests::Types
