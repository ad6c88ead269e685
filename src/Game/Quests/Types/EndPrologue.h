#pragma once

#include "Game/Common/SceneTransitionLoader.h"
#include "Game/Quests/Types/Quest.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// Lets each of its objects be used once. The one with a PrologueEndInteractionMark ends the prologue.
class EndPrologue : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, const InteractiveObjects& interactiveObjects,
                    Platforms::IPlatform& platform, Common::SceneTransitionLoader& sceneTransitionLoader);

    QuestType Type() const override { return QuestType::EndPrologue; }
    void OnStart() override;

private:
    void OnUsed(QuestTarget& target);

    std::string _nextScene;

    std::vector<QuestTarget> _interactiveObjects;
    Platforms::IPlatform* _platform = nullptr;
    Engine::Ref<Common::SceneTransitionLoader> _sceneTransitionLoader;
};

}  // namespace Orvane::Quests::Types
