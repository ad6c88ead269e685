/*
 * Presents a rewarded ad on a click and opens the thank-you window once the reward arrives; the
 * close button hides it again.
 */
#include "Game/Common/Ads/PeacfullRegime.h"

namespace Orvane::Common {

using namespace Engine;

void PeacfullRegime::Describe(Fields& fields) {
    fields.Required("rewardedAdv", _rewardedAdv);
    fields.Required("thankWindow", _thankWindow);
    fields.Required("button", _button);
    fields.Required("closeButton", _closeButton);
}

void PeacfullRegime::Awake() {
    _clicks += _button->Clicked.Subscribe(this, &PeacfullRegime::Click);
    _clicks += _closeButton->Clicked.Subscribe(this, &PeacfullRegime::CloseThankWindow);
}

void PeacfullRegime::Click() {
    _rewarded = _rewardedAdv->Rewarded.Subscribe([this] {
        // One reward ends the listening, so another that comes without a new click opens nothing.
        _rewarded.Reset();
        _thankWindow->SetActive(true);
    });
    _rewardedAdv->Present();
}

}  // namespace Orvane::Common
