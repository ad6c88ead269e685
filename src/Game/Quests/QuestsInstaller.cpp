/*
 * Collects the quest markers of the scene and puts them in the container, together with the quest
 * service. Validate does the searching and InstallBindings hands over what was found, so Validate
 * has to run first, or the collections would be empty.
 */
#include "Game/Quests/QuestsInstaller.h"

namespace Orvane::Quests {

using namespace Engine;

void QuestsInstaller::Describe(Fields& fields) { fields.Required("questServiceTemplate", _questServiceTemplate); }

void QuestsInstaller::Validate() {
    _spawnPoints = GetWorld().FindAll<QuestNyraSpawnPoint>(Inactive::Include);
    _cutScenes = GetWorld().FindAll<QuestNyraCutScene>(Inactive::Include);
    _interactiveObjects = GetWorld().FindAll<QuestInteractiveObject>(Inactive::Include);
    _doors = GetWorld().FindAll<QuestDoor>(Inactive::Include);
    _questPlayerStartPoint = GetWorld().FindAll<QuestPlayerStartPoint>(Inactive::Include);
}

void QuestsInstaller::InstallBindings(Container& container) {
    container.Emplace<QuestNyraSpawnPointsCollection>(_spawnPoints);
    container.Emplace<QuestNyraCutSceneCollection>(_cutScenes);
    container.Emplace<QuestInteractiveObjectCollection>(_interactiveObjects);
    container.Emplace<QuestDoorCollection>(_doors);
    container.Emplace<PlayerStartPointsCollection>(_questPlayerStartPoint);
    // Comes after the collections, which the services take as parameters of Initialize. The
    // template decides which kind of BaseQuestService the scene gets.
    container.RegisterInstance(Instantiate(_questServiceTemplate));
}

}  // namespace Orvane::Quests
