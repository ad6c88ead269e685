#pragma once

#include "Game/Common/Ads/AdAvailabilityService.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraMiniGameView.h"
#include "Game/Quests/Types/Companion.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// The tape player starts the dance. Closing it the first time moves the story on; after that it can be replayed
/// during any later quest.
class DancingWithNyra : public Quest {
public:
    static constexpr const char* QuestCompletedFlagSaveKey = "QuestCompletedFlagInDancing";

    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, Nyra::NyraFactory& nyraFactory, InteractiveObject& danceInteractive,
                    Engine::SceneObject& fallbackSpawn, Hud::HudScreen& hudScreen,
                    Character::CharacterFactory& characterFactory, Engine::SceneObject& playerPoint,
                    Platforms::IPlatform& platform, Character::Input::IInputService& inputService,
                    const Settings::SettingsModel& settingsModel, Common::AdAvailabilityService& adAvailabilityService);

    /// Before the scene's first quest: a new game forgets the dance, and a continued one offers the replay.
    void ChangeStartGameType(bool isContinueGame);

    QuestType Type() const override { return QuestType::DancingWithNyraMiniGame; }
    void OnStart() override;

private:
    void ClearSaves() const;
    void ArmDanceSpot();
    void StartMiniGameStates();
    void PlaceDancers();
    void ShowPanel();
    void StartNyraDanceState() const;
    void OnCompleteLevelDance(int levelNumber) const;
    void OnCompleteLevel();
    void GoToNextQuest();

    Settings::LocalizationParameters _textToPrintBeforeCompleteQuest;
    std::string _nextQuestName;

    Companion _nyra;
    QuestTarget _danceInteractive;
    Engine::Ref<Engine::SceneObject> _playerPointInMiniGame;
    Voice _voice;
    Platforms::IPlatform* _platform = nullptr;
    Character::Input::IInputService* _inputService = nullptr;
    Common::AdAvailabilityService* _adAvailabilityService = nullptr;

    bool _questIsCompeleted = false;
    bool _questIsActivated = false;
    Engine::Ref<Hud::Views::DancingWithNyraMiniGameView> _view;
    Engine::Subscriptions _viewEvents;
    WorldInteractions::InteractionService::Hold _panelHold;
    Nyra::NyraState _nyraStateAfterDance = Nyra::NyraState::FollowPlayer;
};

}  // namespace Orvane::Quests::Types
