/*
 * Ends the prologue when the marked object among a group is used. OnStart arms them all, and
 * OnUsed disarms the one used, then checks it for the mark; an unmarked object has no further
 * effect here.
 */
#include "Game/Quests/Types/EndPrologue.h"

#include "Game/Platforms/ProgressKeys.h"
#include "Game/Quests/Markers.h"

namespace Orvane::Quests::Types {

void EndPrologue::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("nextScene", _nextScene);
}

void EndPrologue::Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& interactiveObjects,
                             Platforms::IPlatform& platform, Common::SceneTransitionLoader& sceneTransitionLoader) {
    Quest::Initialize(std::move(goToQuest));
    for (const auto& object : interactiveObjects) {
        // Filled before OnStart, whose callbacks keep references into this vector; growing it
        // after that could leave them dangling.
        _interactiveObjects.emplace_back(*object);
    }
    _platform = &platform;
    _sceneTransitionLoader = sceneTransitionLoader;
}

void EndPrologue::OnStart() {
    for (QuestTarget& target : _interactiveObjects) {
        target.Arm([this, &target] { OnUsed(target); });
    }
}

void EndPrologue::OnUsed(QuestTarget& target) {
    target.Disarm();
    if (target.Handle().Object().GetComponent<PrologueEndInteractionMark>()) {
        // Flushed by the first quest of the next scene.
        _platform->SetBool(Platforms::ProgressKeys::PrologueCompleted, true);
        _sceneTransitionLoader->LoadScene(_nextScene);
    }
}

}  // namespace Orvane::Quests::Types
