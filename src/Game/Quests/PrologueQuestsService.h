/*
 * Declares the quest service for the prologue, a short run of three quests held by value. It fills
 * in the base's hook for the first quest and leaves OnQuestStarted as the base has it, in contrast
 * to MainGameQuestService, which saves there.
 */
#pragma once

#include "Game/Quests/BaseQuestService.h"
#include "Game/Quests/Types/CharacterControlQuest.h"
#include "Game/Quests/Types/EndPrologue.h"
#include "Game/Quests/Types/PrologueExplore.h"

namespace Orvane::Quests {

/// The prologue saves nothing on the way, and always starts from its beginning.
class PrologueQuestsService : public BaseQuestService {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Initialize(Hud::HudScreen& hudScreen, Settings::SettingsModel& settings,
                    const QuestInteractiveObjectCollection& objects, Platforms::IPlatform& platform,
                    const QuestDoorCollection& questDoors, Character::Input::IInputService& inputService,
                    Common::SceneTransitionLoader& sceneTransitionLoader);

private:
    void StartFirstQuest() override;

    Types::CharacterControlQuest _characterControlQuest;
    Types::PrologueExplore _prologueExplore;
    Types::EndPrologue _endPrologue;
};

}  // namespace Orvane::Quests
