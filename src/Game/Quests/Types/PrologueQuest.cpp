/*
 * Opens with a sound, a hidden HUD and a player who can't move or look, then hands over to a
 * coroutine on _routineRunner. The coroutine plays the glitch for _delaySeconds, gives control and
 * HUD back and starts FindNyra. No player action is awaited, so time alone ends this quest.
 */
#include "Game/Quests/Types/PrologueQuest.h"

#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests::Types {

using namespace Engine;

void PrologueQuest::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields.Required("delaySeconds", _delaySeconds);
    fields.Required("glitchTemplate", _glitchTemplate);
    fields.Required("glitchSound", _glitchSound);
}

void PrologueQuest::Initialize(GoToQuestCallback goToQuest, Component& routineRunner,
                               Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                               AudioSource& audio) {
    Quest::Initialize(std::move(goToQuest));
    _routineRunner = routineRunner;
    _characterFactory = characterFactory;
    _hudScreen = hudScreen;
    _audio = audio;
}

void PrologueQuest::OnStart() {
    _audio->PlayOneShot(_glitchSound);
    _hudScreen->Hide();
    _characterFactory->Character()->Movement().LockMovement();
    _characterFactory->Character()->FirstPersonCamera().SetEnabled(false);
    _routineRunner->StartRoutine(EnablePlayerWithDelay());
}

// Whatever OnStart locks or hides must be restored here.
Routine PrologueQuest::EnablePlayerWithDelay() {
    const Ref<Common::GlitchEffect> glitch = _routineRunner->Instantiate(_glitchTemplate);
    glitch->Play();
    co_await Seconds(_delaySeconds);
    glitch->StopAndDestroy();
    _characterFactory->Character()->Movement().UnlockMovement();
    _characterFactory->Character()->FirstPersonCamera().SetEnabled(true);
    _hudScreen->Show();
    // Last, because FindNyra starts inside this call and should find movement, camera and HUD
    // restored.
    GoToQuest(Id(QuestType::FindNyra));
}

}  // namespace Orvane::Quests::Types
