/*
 * Closes the first act. OnStart brings up the scary map and the active teleporter, then waits for
 * the player to enter, which runs the end action and loads the next scene.
 */
#include "Game/Quests/Types/Act1FinalTeleportQuest.h"

namespace Orvane::Quests::Types {

void Act1FinalTeleportQuest::Initialize(GoToQuestCallback goToQuest, IAct1Teleport& teleporter,
                                        Act1MapSwitcher& mapSwitcher,
                                        Common::SceneTransitionLoader& sceneTransitionLoader,
                                        std::function<void()> endAction) {
    Quest::Initialize(std::move(goToQuest));
    _teleporter = &teleporter;
    _mapSwitcher = mapSwitcher;
    _sceneTransitionLoader = sceneTransitionLoader;
    _endAction = std::move(endAction);
}

void Act1FinalTeleportQuest::OnStart() {
    _mapSwitcher->EnsureMap(MapType::Scary);
    _mapSwitcher->ChangeMonitorText(Act1MapSwitcher::MonitorTextType::TeleporterActivated);
    _teleporter->SetActiveVfx(true);
    _entered = _teleporter->Triggered.Subscribe([this] {
        // Dropped first, so a second trigger cannot run the end action or load the scene again.
        _entered.Reset();
        // Runs before the scene load is asked for. It must not be empty, as calling an empty
        // std::function throws.
        _endAction();
        _sceneTransitionLoader->LoadScene("MainMap");
    });
}

}  // namespace Orvane::Quests::Types
