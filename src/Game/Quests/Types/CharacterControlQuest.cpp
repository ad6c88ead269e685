/*
 * Walks the player through two exercises, looking and then moving, with a short pause between.
 * OnStart hides the pause button and shows the first widget; OnUpdate then takes _currentStage
 * from Look through Delay to Move, with a timer for each. Practise judges both exercises and
 * dismisses the finished widget. OnComplete brings back the pause button and clears any widget
 * still there.
 */
#include "Game/Quests/Types/CharacterControlQuest.h"

#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/PauseButtonView.h"
#include "Game/Hud/Views/TutorialProgressView.h"

namespace Orvane::Quests::Types {

using namespace Engine;

void CharacterControlQuest::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields.Optional("nextQuestName", _nextQuestName);
    fields.Optional("tutorialRequiredTime", _tutorialRequiredTime, 0.01f);
    fields.Optional("delayTime", _delayTime);
    fields.Required("lookViewTemplate", _lookViewTemplate);
    fields.Required("moveViewTemplate", _moveViewTemplate);
}

void CharacterControlQuest::Initialize(GoToQuestCallback goToQuest, Hud::HudScreen& hudScreen,
                                       Character::Input::IInputService& inputService, Platforms::IPlatform& platform,
                                       Settings::SettingsModel& settings) {
    Quest::Initialize(std::move(goToQuest));
    _hudScreen = hudScreen;
    _inputService = &inputService;
    _platform = &platform;
    _settings = &settings;
}

void CharacterControlQuest::OnStart() {
    SetPauseButtonActive(false);
    _lookView = Reveal(_lookViewTemplate);
    _currentStage = Stage::Look;
    _lookTimer = _moveTimer = _delayTimer = 0.0f;
}

void CharacterControlQuest::OnUpdate() {
    switch (_currentStage) {
        case Stage::Look:
            if (Practise(_inputService->LookInput(), _lookTimer, *_lookView)) {
                _currentStage = Stage::Delay;
            }
            break;
        case Stage::Delay:
            _delayTimer += _hudScreen->Time().Delta();
            if (_delayTimer >= _delayTime) {
                _moveView = Reveal(_moveViewTemplate);
                _currentStage = Stage::Move;
            }
            break;
        case Stage::Move:
            if (_moveView && Practise(_inputService->MoveInput(), _moveTimer, *_moveView)) {
                GoToQuest(_nextQuestName);
            }
            break;
    }
}

void CharacterControlQuest::OnComplete() {
    SetPauseButtonActive(true);
    // Either widget may be missing: the move one does not exist until the pause is over, so a
    // quest ended early has just the first.
    for (const auto& widget : {_lookView, _moveView}) {
        if (widget) {
            widget->Destroy();
        }
    }
}

Ref<CharacterControlQuest::Widget> CharacterControlQuest::Reveal(const Template<Widget>& source) const {
    Ref<Widget> widget = Widget::RevealInstantiate(_hudScreen->Object(), source);
    widget->Initialize(*_platform, *_settings);
    // Progress is set here because Practise does not touch it until there is input.
    widget->UpdateProgress(0.0f);
    return widget;
}

bool CharacterControlQuest::Practise(Vec2 input, float& timer, Widget& widget) const {
    // The squared length is compared, so input must exceed 0.1 in length: (0.05, 0.05) gives 0.005
    // and is ignored, (0.2, 0) gives 0.04 and counts. The timer is not reset when input stops, so
    // short bursts add up; with 2 seconds required, 0.5 seconds of input shows a progress of 0.25.
    if (LengthSquared(input) > 0.01f) {
        timer += _hudScreen->Time().Delta();
        widget.UpdateProgress(timer / _tutorialRequiredTime);
    }
    if (timer < _tutorialRequiredTime) {
        return false;
    }
    widget.Destroy();
    return true;
}

void CharacterControlQuest::SetPauseButtonActive(bool active) const {
    if (const auto button = _hudScreen->GetView<Hud::Views::PauseButtonView>()) {
        button->Object().SetActive(active);
    }
}

}  // namespace Orvane::Quests::Types
