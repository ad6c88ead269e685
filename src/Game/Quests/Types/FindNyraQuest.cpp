/*
 * Makes Nyra appear while the player looks away from her spawn point. OnUpdate watches the camera
 * angle until then; SpawnNyra places her in the cutscene state and prints her words, and the
 * callback of the printing goes to TalkToNyra.
 */
#include "Game/Quests/Types/FindNyraQuest.h"

#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests::Types {

using namespace Engine;

void FindNyraQuest::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields.Required("viewAngleThreshold", _viewAngleThreshold);
    fields.Required("textToPrint", _textToPrint);
}

void FindNyraQuest::Initialize(GoToQuestCallback goToQuest, SceneObject& spawnPoint, Nyra::NyraFactory& nyraFactory,
                               Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                               const Settings::SettingsModel& settings,
                               Nyra::Messages::CutsceneModeStateEnterMessage cutscene) {
    Quest::Initialize(std::move(goToQuest));
    _nyra = {nyraFactory, spawnPoint};
    _voice = {hudScreen, &settings, characterFactory};
    _cutsceneModeStateEnter = std::move(cutscene);
    _textToPrint.LoadAllSounds();
}

void FindNyraQuest::OnUpdate() {
    // Her words would replace the text of a running interaction, which could then never end.
    if (_spawned || IsPlayerBusy()) {
        return;
    }
    const SceneObject& eye = _voice.characterFactory->Character()->FirstPersonCamera().Camera().Object();
    // The angle lies between the view direction and the line to the spawn point, so a large one
    // means looking away. With a threshold of 60, an angle of 75 spawns her and exactly 60 does
    // not.
    if (Angle(eye.Forward(), _nyra.FallbackSpawn().Position() - eye.Position()) > _viewAngleThreshold) {
        SpawnNyra();
    }
}

void FindNyraQuest::SpawnNyra() {
    // Set first and checked in OnUpdate, so later updates do not repeat the scene.
    _spawned = true;
    Nyra::NyraBehaviour& nyra = _nyra.Ensure();
    // Needed for a Nyra who already exists, as Ensure does not move her.
    nyra.Teleport(_nyra.FallbackSpawn().Position());
    nyra.StateMachine().ChangeState(Nyra::NyraState::CutsceneMode, &_cutsceneModeStateEnter);
    const auto next = [this] { GoToQuest(Id(QuestType::TalkToNyra)); };
    PrintWithVoice(_voice, _textToPrint, next, true);
}

}  // namespace Orvane::Quests::Types
