#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Character/Input/IInputService.h"
#include "Game/Common/Ads/AdAvailabilityService.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Hud {
class HudScreen;
}

namespace Orvane::Common {

/// Runs the HUD's ad-offer popup, which announces an interstitial and asks for it when the player confirms.
class InterstitialAdvTimer : public Engine::Component {
public:
    /// The popup's parts, which belong to the HUD.
    struct Panel {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::Image> background;
        Engine::Ref<Engine::SceneObject> body;
        Engine::Ref<Engine::Button> confirm;
    };

    void Initialize(Platforms::IPlatform& platform, AdAvailabilityService& adAvailabilityService, Panel panel,
                    Character::Input::IInputService& inputService, Hud::HudScreen& hudScreen);
    void OnDestroy() override;

    /// Opens the popup as soon as an ad may interrupt. The shipped game never does: CasAds paces its interstitials.
    void ShowAdvWithTimer();

private:
    Engine::Routine PopupRoutine();
    void Open() const;
    void AnimateOut() const;
    void OnClickAdConfirm();

    Platforms::IPlatform* _platform = nullptr;
    AdAvailabilityService* _adAvailabilityService = nullptr;
    Panel _panel;
    Character::Input::IInputService* _inputService = nullptr;
    Engine::Ref<Hud::HudScreen> _hudScreen;

    Engine::RoutineHandle _timerRoutine;
    bool _isClickedAd = false;
    Engine::Subscription _confirmClicked;
};

}  // namespace Orvane::Common
