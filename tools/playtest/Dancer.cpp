/*
 * Plays the dancing game one small step at a time: it taps arrows while the lanes are up, and
 * otherwise reads the menu or replay and clicks one button. What to do is worked out afresh from
 * the view on each call, so nothing is remembered between calls. Time passes in either branch,
 * which lets a caller simply call again.
 */
#include "playtest/Dancer.h"

#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/DancingWithNyraMiniGame/DancingWithNyraMiniGameView.h"

namespace Orvane::Playtest {

using namespace Engine;
using Hud::Views::Arrow;

namespace {

/// Units of the canvas above its button at which an arrow is tapped: about a frame early.
constexpr float TapHeight = 20.0f;
/// Seconds for which a list is read before anything in it is clicked.
constexpr float ReadingTime = 0.8f;

}  // namespace

bool Dancer::Play() {
    const auto* hud = _session.Find<Hud::HudScreen>();
    const Ref view(hud ? hud->Object().GetComponentInChildren<Hud::Views::DancingWithNyraMiniGameView>() : nullptr);
    if (!view) {
        return false;
    }
    const bool isReplay = hud->State() != Hud::HudScreenState::DancingWithNyraMiniGame;
    const int level = view->CurrentLevelPlaying();
    if (const SceneObject& lanes = *view->Object().Find("Lanes"); lanes.IsActive() && !isReplay) {
        _session.Shoot(fmt::format("dance-level{}", level), 30.0f);
        TapArrows(lanes);
        return true;
    }
    _session.Shoot(isReplay ? "dance-replay" : fmt::format("dance-menu{}", level), ReadingTime - 0.1f);
    _hands.Rest();
    _session.Wait(ReadingTime);
    const Button* song = isReplay ? nullptr : NextSong(level);
    // A replay gives no next song, so it is closed with the same button that ends the dance once
    // NextSong finds nothing.
    _hands.Click(song ? song : _hands.FindButton("DanceDone"));
    return true;
}

// Taps at most one arrow per call, since the click itself runs frames and the other arrows have
// moved on by then.
void Dancer::TapArrows(const SceneObject& lanes) {
    for (const Ref<Arrow>& arrow : lanes.GetComponentsInChildren<Arrow>()) {
        if (!arrow->IsHit() && arrow->Object().LocalPosition().y <= TapHeight &&
            _hands.Click(arrow->Object().GetComponentInParent<Button>())) {
            return;
        }
    }
    // With nothing to tap, no click has moved the game on, so this frame keeps the arrows falling.
    _session.Step();
}

const Button* Dancer::NextSong(int lastLevel) const {
    return _hands.FindButton(lastLevel == 0 ? "DanceStart" : fmt::format("Song{}", lastLevel + 1));
}

}  // namespace Orvane::Playtest
