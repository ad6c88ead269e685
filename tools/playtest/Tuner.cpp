/*
 * Clicks the radio's next button once per call while its panel is up, and returns false without
 * playing a frame when it is not.
 */
#include "playtest/Tuner.h"

#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/FixedRadioView.h"

namespace Orvane::Playtest {

bool Tuner::Play() {
    const auto* hud = _session.Find<Hud::HudScreen>();
    if (!hud || !hud->Object().GetComponentInChildren<Hud::Views::FixedRadioView>()) {
        return false;
    }
    _hands.Rest();
    _session.Shoot("radio", 2.0f);
    _hands.Click(_hands.FindButton("RadioNext"));
    _session.Wait(0.3f);
    return true;
}

}  // namespace Orvane::Playtest
