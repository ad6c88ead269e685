#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/FixedRadioPresenter.h"

namespace Orvane::Hud::Views {

/// The radio's tuning panel. The only way out of it is to reach the right frequency.
class FixedRadioView : public Engine::Component {
public:
    struct FrequenciesParameters {
        void Describe(Engine::Fields& fields);

        float value = 0.0f;  ///< Megahertz.
        std::shared_ptr<const Engine::AudioClip> clipToPlay;
    };

    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    /// The sound comes from a source that is left on that point, and plays on when the panel is gone.
    void Initialize(Engine::SceneObject& pointForSource);
    void OnEnable() override;

    /// Glides the display to the value; the buttons do nothing meanwhile.
    void ShowValue(float value);
    void SetActiveNextButton(bool active) const { _nextValue->Object().SetActive(active); }
    void SetActivePreviousButton(bool active) const { _previousValue->Object().SetActive(active); }

    /// A glide has settled on the right frequency.
    Engine::Event<> OnFixed;

private:
    Engine::Routine ChangeValueProcess(float nextValue);
    void SetButtonsInteractable(bool interactable) const;
    void PlayCurrentFrequency() const;

    Engine::Ref<Engine::Button> _previousValue;
    Engine::Ref<Engine::Button> _nextValue;
    Engine::Ref<Engine::Text> _textValue;  ///< Shows its authored text until the first glide.
    Engine::Ref<Engine::Slider> _dial;     ///< Its handle is the needle.
    Engine::Template<Engine::AudioSource> _sourceTemplate;
    float _changeValueSpeed = 5.0f;  ///< Per second; at 0 a glide never ends.
    std::vector<FrequenciesParameters> _frequencies;
    int _completeFixedFrequenciesIndex = 4;

    Engine::RoutineHandle _glide;
    std::optional<Common::FixedRadioPresenter> _presenter;
    float _currentValueInText = 0.0f;
    Engine::Ref<Engine::AudioSource> _currentAudioSource;
    Engine::Subscriptions _clicks;
};

}  // namespace Orvane::Hud::Views
