/*
 * Runs a countdown that Play starts and Update shortens, with Refresh redrawing the card from
 * _remaining after each change. Before Play, _remaining is 0, so the card counts as watched and
 * Update does nothing.
 */
#include "Engine/Services/PlaceholderAdCard.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/Ui.h"

namespace Orvane::Engine {

void PlaceholderAdCard::Describe(Fields& fields) {
    // Refresh divides by the chosen duration, so zero must be kept out.
    constexpr float Shortest = 0.1f;
    fields.Required("closeButton", _closeButton);
    fields.Required("countdown", _countdown);
    fields.Required("progress", _progress);
    fields.Required("rewardPending", _rewardPending);
    fields.Required("rewardEarned", _rewardEarned);
    fields.Optional("duration", _duration, Shortest);
    fields.Optional("rewardedDuration", _rewardedDuration, Shortest);
}

void PlaceholderAdCard::OnEnable() {
    Service<Input>().Capture();
    // A thumb that was on the stick would walk the player on behind the card.
    Service<Ui>().ReleaseControls();
}

void PlaceholderAdCard::OnDisable() { Service<Input>().ReleaseCapture(); }

void PlaceholderAdCard::Play(AdFormat format) {
    _isRewarded = format == AdFormat::Rewarded;
    _total = _isRewarded ? _rewardedDuration : _duration;
    _remaining = _total;
    Refresh();
}

void PlaceholderAdCard::Update() {
    if (!IsWatched()) {
        _remaining = std::max(_remaining - Time().Delta(TimeBase::Real), 0.0f);
        Refresh();
    }
}

void PlaceholderAdCard::Refresh() const {
    // Rounded up, so 2.1 seconds left shows 3, and 0 is not shown while time remains.
    _countdown->SetText(fmt::format("{:.0f}", std::ceil(_remaining)));
    _countdown->Object().SetActive(!IsWatched());
    _progress->SetFillAmount(1.0f - _remaining / _total);
    _closeButton->SetInteractable(_isRewarded || IsWatched());
    _rewardPending->SetActive(_isRewarded && !IsWatched());
    _rewardEarned->SetActive(_isRewarded && IsWatched());
}

}  // namespace Orvane::Engine
