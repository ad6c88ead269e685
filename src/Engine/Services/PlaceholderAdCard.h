#pragma once

#include "Engine/Services/AdNetwork.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Orvane::Engine {

/// What LocalAdNetwork shows in place of an ad. It takes all input and counts down in real time. A rewarded ad can be
/// closed at any moment, which skips it; the others only when the countdown has ended.
class PlaceholderAdCard : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(AdFormat format);
    /// The countdown has ended.
    bool IsWatched() const { return _remaining <= 0.0f; }
    Event<>& CloseClicked() const { return _closeButton->Clicked; }

private:
    void Update() override;
    void Refresh() const;

    Ref<Button> _closeButton;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    Ref<SceneObject> _rewardPending;  ///< Shown on a rewarded ad until the countdown ends.
    Ref<SceneObject> _rewardEarned;   ///< And this from then on.
    float _duration = 3.0f;           ///< Seconds.
    float _rewardedDuration = 5.0f;   ///< Seconds.

    bool _isRewarded = false;
    float _total = 1.0f;
    float _remaining = 0.0f;
};

}  // namespace Orvane::Engine
