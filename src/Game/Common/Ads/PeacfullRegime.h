#pragma once

#include "Engine/Services/FullScreenAd.h"
#include "Engine/Ui/Button.h"

namespace Orvane::Common {

/// Lets the player watch an ad for nothing but a thank-you.
class PeacfullRegime : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    void Click();
    void CloseThankWindow() const { _thankWindow->SetActive(false); }

private:
    Engine::Ref<Engine::RewardedAd> _rewardedAdv;
    Engine::Ref<Engine::SceneObject> _thankWindow;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Button> _closeButton;

    Engine::Subscriptions _clicks;
    Engine::Subscription _rewarded;
};

}  // namespace Orvane::Common
