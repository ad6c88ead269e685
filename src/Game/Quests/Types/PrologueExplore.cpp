/*
 * Arms one object and, when it is used, disarms it and starts the quest named in _nextQuestName.
 */
#include "Game/Quests/Types/PrologueExplore.h"

namespace Orvane::Quests::Types {

void PrologueExplore::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Optional("nextQuestName", _nextQuestName);
}

void PrologueExplore::Initialize(GoToQuestCallback goToQuest, InteractiveObject& interactiveObject) {
    Quest::Initialize(std::move(goToQuest));
    _interactiveObject = QuestTarget(interactiveObject);
}

void PrologueExplore::OnStart() {
    _interactiveObject.Arm([this] {
        // Comes first because the next quest starts inside GoToQuest and may arm this same object.
        _interactiveObject.Disarm();
        GoToQuest(_nextQuestName);
    });
}

}  // namespace Orvane::Quests::Types
