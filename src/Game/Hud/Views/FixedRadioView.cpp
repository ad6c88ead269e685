/*
 * Glides the displayed number and the dial's needle toward a newly tuned frequency while that
 * frequency's clip plays. Button clicks go to a presenter, which is given the list of values and
 * this view and keeps the current index. ShowValue starts the glide, and ChangeValueProcess moves
 * it on each frame and raises OnFixed if it settles on the configured frequency. Initialize has to
 * come before a value is shown, since it creates both the audio source and the presenter.
 */
#include "Game/Hud/Views/FixedRadioView.h"

#include "Engine/Services/Device.h"

#include <algorithm>

namespace Orvane::Hud::Views {

using namespace Engine;
using Common::FixedRadioPresenter;

namespace {

/// Megahertz: the last digit of the display.
constexpr float SnapDistance = 0.01f;

}  // namespace

void FixedRadioView::FrequenciesParameters::Describe(Fields& fields) {
    fields.Required("value", value);
    fields.Optional("clipToPlay", clipToPlay);
}

void FixedRadioView::Describe(Fields& fields) {
    fields.Required("previousValue", _previousValue);
    fields.Required("nextValue", _nextValue);
    fields.Required("textValue", _textValue);
    fields.Required("dial", _dial);
    fields.Required("sourceTemplate", _sourceTemplate);
    fields.Optional("changeValueSpeed", _changeValueSpeed, 0.0f);
    fields.Required("frequencies", _frequencies);
    fields.Optional("completeFixedFrequenciesIndex", _completeFixedFrequenciesIndex, 0);
}

// ChangeValueProcess indexes the list without a check, so a bad index must fail here. With four
// frequencies 3 passes and 4 is refused; an empty list fails even for 0.
void FixedRadioView::Validate() {
    if (_completeFixedFrequenciesIndex >= std::ssize(_frequencies)) {
        throw ContentError("completeFixedFrequenciesIndex: expected less than {}", _frequencies.size());
    }
}

void FixedRadioView::Initialize(SceneObject& pointForSource) {
    _currentAudioSource = Instantiate(_sourceTemplate, {&pointForSource, pointForSource.Position()});
    _currentAudioSource->SetLoop(true);

    std::vector<float> values(_frequencies.size());
    std::ranges::transform(_frequencies, values.begin(), &FrequenciesParameters::value);
    FixedRadioPresenter& presenter = _presenter.emplace(std::move(values), *this);
    _clicks += _previousValue->Clicked.Subscribe(&presenter, &FixedRadioPresenter::PreviousValue);
    _clicks += _nextValue->Clicked.Subscribe(&presenter, &FixedRadioPresenter::NextValue);
    _currentValueInText = _frequencies[presenter.CurrentFrequenciesIndex()].value;
    _dial->SetValue(_currentValueInText);
}

void FixedRadioView::OnEnable() {
    // Before Initialize there is neither a presenter nor a source to play from.
    if (_presenter) {
        PlayCurrentFrequency();
    }
}

void FixedRadioView::ShowValue(float value) {
    // Two glides at once would both write _currentValueInText.
    _glide.Stop();
    SetButtonsInteractable(false);
    _glide = StartRoutine(ChangeValueProcess(value));
    PlayCurrentFrequency();
}

Routine FixedRadioView::ChangeValueProcess(float nextValue) {
    while (_currentValueInText != nextValue) {
        // Covers a share of the remaining distance: at speed 5 and a frame of 0.02 s a tenth, so
        // 100 moves to 100.1 on the way to 101. The clamp keeps a long frame from overshooting.
        _currentValueInText += (nextValue - _currentValueInText) * Clamp01(_changeValueSpeed * Time().Delta());
        // The steps shrink with the distance, so without the snap the glide would creep on instead
        // of landing exactly.
        if (std::abs(nextValue - _currentValueInText) < SnapDistance) {
            _currentValueInText = nextValue;
        }
        std::string text = fmt::format("{:.2f}", _currentValueInText);
        std::ranges::replace(text, '.', Service<Device>().DecimalSeparator());
        _textValue->SetText(text);
        _dial->SetValue(_currentValueInText);
        co_await NextFrame();
    }
    // Exact comparison works because the loop ends only on the target value itself.
    if (_currentValueInText == _frequencies[_completeFixedFrequenciesIndex].value) {
        OnFixed.Raise();
    }
    SetButtonsInteractable(true);
}

void FixedRadioView::SetButtonsInteractable(bool interactable) const {
    _previousValue->SetInteractable(interactable);
    _nextValue->SetInteractable(interactable);
}

void FixedRadioView::PlayCurrentFrequency() const {
    _currentAudioSource->SetClip(_frequencies[_presenter->CurrentFrequenciesIndex()].clipToPlay);
    _currentAudioSource->Play();
}

}  // namespace Orvane::Hud::Views
