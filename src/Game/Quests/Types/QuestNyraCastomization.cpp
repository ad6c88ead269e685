/*
 * Sends the player to the wardrobe through the closet and keeps that closet working afterwards.
 * Using the closet disarms it and opens the customization; when the customization closes, the
 * closet is armed again. The first close also stores the done flag and starts the next quest,
 * while _questCompleted keeps later closes from doing so.
 */
#include "Game/Quests/Types/QuestNyraCastomization.h"

#include "Game/Platforms/ProgressKeys.h"
#include "Game/WorldInteractions/HudTextPrinting.h"

namespace Orvane::Quests::Types {

namespace ProgressKeys = Platforms::ProgressKeys;

void QuestNyraCastomization::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("nextQuestName", _nextQuestName);
}

void QuestNyraCastomization::Initialize(GoToQuestCallback goToQuest, InteractiveObject& closet,
                                        Common::NyraCustomizationService& customizationService,
                                        Nyra::NyraFactory& nyraFactory, Engine::SceneObject& nyraPoint,
                                        Engine::SceneObject& playerPoint, Platforms::IPlatform& platform) {
    Quest::Initialize(std::move(goToQuest));
    _closet = QuestTarget(closet);
    _customizationService = &customizationService;
    _nyra = {nyraFactory, nyraPoint};
    _playerPoint = playerPoint;
    _platform = &platform;
    customizationService.SetDefaultPoints(nyraPoint, playerPoint);
}

// Continuing with the wardrobe unearned changes nothing here, and the closet waits for OnStart.
void QuestNyraCastomization::ChangeStartGameType(bool isContinueGame) {
    if (!isContinueGame) {
        StoreFlag(ProgressKeys::QuestToDo);
        _questCompleted = false;
    } else if (_customizationService->IsEarned()) {
        // Set before OnStart, which would otherwise call Ensure when there is no current Nyra.
        _questCompleted = true;
        OnStart();
        SilenceCloset();
    }
}

void QuestNyraCastomization::OnStart() {
    ArmCloset();
    if (_nyra.Current()) {
        _nyra.Current()->StateMachine().ChangeState(Nyra::NyraState::FollowPlayer);
    } else if (!_questCompleted) {
        _nyra.Ensure();
    }
}

void QuestNyraCastomization::ArmCloset() {
    _closet.Arm([this] { StartCastomization(); });
}

void QuestNyraCastomization::StartCastomization() {
    _closet.Disarm();
    _customizationService->ShowCustomization(_nyra.FallbackSpawn(), *_playerPoint, [this] { OnCustomizationClosed(); });
}

void QuestNyraCastomization::OnCustomizationClosed() {
    ArmCloset();
    // Later visits can happen during other quests, and without this test each would throw the
    // story back to _nextQuestName.
    if (!_questCompleted) {
        CompleteQuest();
    }
}

void QuestNyraCastomization::CompleteQuest() {
    // Flushed together with the next quest, so that no kill can leave one without the other.
    _platform->SetString(ProgressKeys::WardrobeQuest, ProgressKeys::QuestDone);
    GoToQuest(_nextQuestName);
    _questCompleted = true;
    SilenceCloset();
}

// Later uses of the closet open the wardrobe without its text; an interaction of another type than
// HudTextPrinting is left alone.
void QuestNyraCastomization::SilenceCloset() const {
    if (auto* text = dynamic_cast<WorldInteractions::HudTextPrinting*>(&_closet.Handle().MonoInteractable())) {
        text->SetShowText(false);
    }
}

// Saves at once, because no quest change follows to do it.
void QuestNyraCastomization::StoreFlag(const char* value) const {
    _platform->SetString(ProgressKeys::WardrobeQuest, value);
    _platform->Save();
}

}  // namespace Orvane::Quests::Types
