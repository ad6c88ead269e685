/*
 * Declares a quest driven by a timed coroutine instead of an object to use: OnStart takes control
 * from the player and the coroutine gives it back.
 */
#pragma once

#include "Game/Common/GlitchEffect.h"
#include "Game/Quests/Types/Quest.h"

namespace Orvane::Quests::Types {

/// The arrival in the house: the picture glitches while the player can neither move nor look.
class PrologueQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, Engine::Component& routineRunner,
                    Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                    Engine::AudioSource& audio);

    QuestType Type() const override { return QuestType::Prologue; }
    void OnStart() override;

private:
    Engine::Routine EnablePlayerWithDelay();

    // How long the glitch lasts, and with it the loss of control: 3 means about three seconds.
    float _delaySeconds = 0.0f;
    Engine::Template<Common::GlitchEffect> _glitchTemplate;
    std::shared_ptr<const Engine::AudioClip> _glitchSound;

    // Runs the coroutine and instantiates the glitch.
    Engine::Ref<Engine::Component> _routineRunner;
    Engine::Ref<Character::CharacterFactory> _characterFactory;
    Engine::Ref<Hud::HudScreen> _hudScreen;
    Engine::Ref<Engine::AudioSource> _audio;
};

}  // namespace Orvane::Quests::Types
