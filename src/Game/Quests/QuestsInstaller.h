#pragma once

#include "Game/Quests/BaseQuestService.h"

namespace Orvane::Quests {

/// Registers the scene's markers, inactive ones included, and makes its quest service.
class QuestsInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Template<BaseQuestService> _questServiceTemplate;

    QuestNyraSpawnPointsCollection::Markers _spawnPoints;
    QuestNyraCutSceneCollection::Markers _cutScenes;
    QuestInteractiveObjectCollection::Markers _interactiveObjects;
    QuestDoorCollection::Markers _doors;
    PlayerStartPointsCollection::Markers _questPlayerStartPoint;
};

}  // namespace Orvane::Quests
