/*
 * Sets up the three quests of the prologue and starts the first of them. Initialize passes them
 * their dependencies and the GoToQuest() callback by which they hand over to one another, then
 * registers them by type. StartFirstQuest relies on that registration, since it names its quest by
 * id alone.
 */
#include "Game/Quests/PrologueQuestsService.h"

#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests {

using Types::QuestType;

void PrologueQuestsService::Describe(Engine::Fields& fields) {
    BaseQuestService::Describe(fields);
    fields.Required("characterControlQuest", _characterControlQuest);
    fields.Required("prologueExplore", _prologueExplore);
    fields.Required("endPrologue", _endPrologue);
}

void PrologueQuestsService::Inject(Engine::Container& container) {
    BaseQuestService::Inject(container);
    container.Call(this, &PrologueQuestsService::Initialize);
}

void PrologueQuestsService::Initialize(Hud::HudScreen& hudScreen, Settings::SettingsModel& settings,
                                       const QuestInteractiveObjectCollection& objects, Platforms::IPlatform& platform,
                                       const QuestDoorCollection& questDoors,
                                       Character::Input::IInputService& inputService,
                                       Common::SceneTransitionLoader& sceneTransitionLoader) {
    InitializeInternal(objects, questDoors, hudScreen, settings, platform);
    _characterControlQuest.Initialize(GoToQuest(), hudScreen, inputService, platform, settings);
    // This quest takes the first object under its id, while EndPrologue below takes all that share
    // its id, so several objects can serve it.
    _prologueExplore.Initialize(GoToQuest(), objects.First(Id(QuestType::PrologueExplore)));
    _endPrologue.Initialize(GoToQuest(), objects[Id(QuestType::EndPrologue)], platform, sceneTransitionLoader);

    AddQuest(QuestType::CharacterControl, _characterControlQuest);
    AddQuest(QuestType::PrologueExplore, _prologueExplore);
    AddQuest(QuestType::EndPrologue, _endPrologue);
}

// Reads no save and sets no continue flag, so it makes no difference how far an earlier run got.
void PrologueQuestsService::StartFirstQuest() { StartQuest(Id(QuestType::CharacterControl)); }

}  // namespace Orvane::Quests
