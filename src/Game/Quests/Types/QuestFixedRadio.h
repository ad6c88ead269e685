/*
 * Declares a quest whose state is mostly what it holds between two events, the use of the radio
 * and its being tuned. The panel exists from Initialize until it is tuned, while the subscription
 * and the panel's hold begin with the use.
 */
#pragma once

#include "Game/Common/Ads/AdAvailabilityService.h"
#include "Game/Hud/Views/FixedRadioView.h"
#include "Game/Quests/Types/Companion.h"
#include "Game/Quests/Types/QuestTarget.h"

namespace Orvane::Quests::Types {

/// The player tunes the radio to their own station, once.
class QuestFixedRadio : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, InteractiveObject& fixedRadio, Hud::HudScreen& hudScreen,
                    Character::CharacterFactory& characterFactory, Nyra::NyraFactory& nyraFactory,
                    Engine::SceneObject& fallbackSpawn, Character::Input::IInputService& inputService,
                    const Settings::SettingsModel& settingsModel, Common::AdAvailabilityService& adAvailabilityService);

    QuestType Type() const override { return QuestType::FixedRadio; }
    void OnStart() override;

private:
    void OnInteracted();
    void OnFixed();
    void GoToNextQuest() const;

    Settings::LocalizationParameters _textToPrintBeforeCompleteQuest;
    std::string _nextQuestName;

    QuestTarget _fixedRadionInteractive;
    Voice _voice;
    Companion _nyra;
    // Not owned, like the ad service below; both are set in Initialize and must outlive the quest.
    Character::Input::IInputService* _inputService = nullptr;
    Common::AdAvailabilityService* _adAvailabilityService = nullptr;

    Engine::Ref<Hud::Views::FixedRadioView> _fixedRadioView;
    Engine::Subscription _fixed;
    // Separate from the hold that PrintWithVoice keeps, so the two can overlap.
    WorldInteractions::InteractionService::Hold _panelHold;
};

}  // namespace Orvane::Quests::Types
