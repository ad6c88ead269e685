#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Ads/InterstitialAdvTimer.h"
#include "Game/Hud/HudStateFactory.h"
#include "Game/Hud/HudStateMachine.h"

namespace Orvane::Common {
class NyraCustomizationService;
class TextPrintingView;
}  // namespace Orvane::Common

namespace Orvane::Quests {
class QuestEndedView;
class QuestView;
}  // namespace Orvane::Quests

namespace Orvane::Hud {

namespace Views {
class DancingWithNyraMiniGameView;
class FixedRadioView;
class NyraCustomizationView;
class PauseButtonView;
class PausedView;
class TextPrintingWithOptionsView;
class WardrobeButton;
}  // namespace Views

/// A story scene's HUD. It is in one state at a time, whose views are its children, and it owns the screen's fade.
class HudScreen : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &HudScreen::Initialize); }
    void Initialize(Common::Cursor::ICursorService& cursorService, Platforms::IPlatform& platform,
                    Settings::SettingsModel& systemSettings, Character::Input::IInputService& inputService,
                    const Common::NicknameService& nicknameService,
                    Common::TextPrintingContainer& textPrintingContainer,
                    const Settings::LanguageFontsStorage& languageFontsStorage,
                    Common::AdAvailabilityService& adAvailabilityService);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddWardrobeButton(Common::NyraCustomizationService& service);

    /// A switch to the current state leaves it and its views as they are, but still raises StateChanged.
    void SwitchState(HudScreenState state);
    HudScreenState State() const { return _stateMachine.CurrentStateType(); }
    const HudStateMachine& StateMachine() const { return _stateMachine; }

    /// The current state's view of exactly this class, or null.
    template <class T>
    T* GetView() const {
        return _stateMachine.GetView<T>();
    }

    /// Makes a panel that fills the HUD and belongs to no state: it stays until the caller destroys it.
    template <class T>
    T& OpenPanel(const Engine::Template<T>& source) {
        T& panel = Instantiate(source, {&Object()});
        SetUpPanel(panel.Object());
        return panel;
    }

    /// Fades run on scaled time, and a new one does not cancel an old one.
    void FadeIn();
    void FadeOut();
    void FadeInOut();
    /// Seconds that FadeInOut holds the screen covered; not the length of a fade.
    float FadeAnimationDuration() const { return _fadeDuration; }

    void PlayClickSound() { _audio->PlayOneShot(_clickSound); }
    void PlayPopupSound() { _audio->PlayOneShot(_popupSound); }

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    /// Puts the fade panel back above every view but the pause menu, which a fade held still by the pause must not
    /// cover.
    void UpdateHierarchy();

    const auto& TextPrintingViewTemplate() const { return _textPrintingViewTemplate; }
    const auto& PauseButtonViewTemplate() const { return _pauseButtonViewTemplate; }
    const auto& WardrobeButtonTemplate() const { return _wardrobeButtonTemplate; }
    const auto& NyraCastomizationViewTemplate() const { return _nyraCastomizationViewTemplate; }
    const auto& PausedViewTemplate() const { return _pausedViewTemplate; }
    const auto& TextPrintingWithOptionsViewTemplate() const { return _textPrintingWithOptionsViewTemplate; }
    const auto& QuestViewTemplate() const { return _questViewTemplate; }
    const auto& QuestEndedViewTemplate() const { return _questEndedViewTemplate; }
    const auto& DancingWithNyraMiniGameViewTemplate() const { return _dancingWithNyraMiniGameViewTemplate; }
    const auto& FixedRadioViewTemplate() const { return _fixedRadioViewTemplate; }

    Engine::Event<HudScreenState> StateChanged;

private:
    void OnEscape();
    void OnWardrobeKey() const;
    void RefreshWardrobeButton() const;
    void SetUpPanel(const Engine::SceneObject& panel);
    Engine::Tween<float> Fade(float from, float to) const;

    std::string _menuSceneName;
    Engine::Template<Common::TextPrintingView> _textPrintingViewTemplate;
    Engine::Template<Views::PauseButtonView> _pauseButtonViewTemplate;
    Engine::Template<Views::WardrobeButton> _wardrobeButtonTemplate;
    Engine::Template<Views::NyraCustomizationView> _nyraCastomizationViewTemplate;
    Engine::Template<Views::PausedView> _pausedViewTemplate;
    Engine::Template<Views::TextPrintingWithOptionsView> _textPrintingWithOptionsViewTemplate;
    Engine::Template<Quests::QuestView> _questViewTemplate;
    Engine::Template<Quests::QuestEndedView> _questEndedViewTemplate;
    Engine::Template<Views::DancingWithNyraMiniGameView> _dancingWithNyraMiniGameViewTemplate;
    Engine::Template<Views::FixedRadioView> _fixedRadioViewTemplate;
    Engine::Ref<Engine::AudioSource> _audio;
    std::shared_ptr<const Engine::AudioClip> _clickSound;
    std::shared_ptr<const Engine::AudioClip> _popupSound;
    Engine::Ref<Engine::Image> _fadePanel;
    float _fadeAnimationDuration = 0.0f;  ///< Seconds that one fade takes.
    float _fadeDuration = 0.0f;           ///< Seconds; below a fade's length, a map is seen to switch.
    Engine::Ease _fadeEase = Engine::Ease::Linear;
    Engine::Template<Common::InterstitialAdvTimer> _interstitialAdvTimerTemplate;
    Common::InterstitialAdvTimer::Panel _adPanel;

    Settings::SettingsModel* _settings = nullptr;
    const Settings::LanguageFontsStorage* _languageFonts = nullptr;
    std::unique_ptr<HudStateFactory> _stateFactory;
    HudStateMachine _stateMachine;
    Common::NyraCustomizationService* _nyraCustomizationService = nullptr;  ///< Null in a scene without a wardrobe.
};

}  // namespace Orvane::Hud
