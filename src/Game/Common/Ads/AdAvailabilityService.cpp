/*
 * Gathers the reasons against an ad: an interaction, either minigame, or HUD text being printed;
 * if none holds, a remote flag decides. The minigame flags are set from outside, and cleared here
 * when a scene unloads.
 */
#include "Game/Common/Ads/AdAvailabilityService.h"

#include "Game/Hud/HudScreen.h"
#include "Game/Platforms/RemoteFlags.h"

namespace Orvane::Common {

using namespace Engine;

namespace {

/// The HUD is looked up afresh, as each scene has its own, or none.
bool IsHudPrinting(Container& scene) {
    if (!scene.Has<Hud::HudScreen>()) {
        return false;
    }
    const Hud::HudScreenState state = scene.Resolve<Hud::HudScreen>().State();
    return state == Hud::HudScreenState::TextPrinting || state == Hud::HudScreenState::TextPrintingWithOptions;
}

}  // namespace

AdAvailabilityService::AdAvailabilityService(const WorldInteractions::InteractionService& interactionService,
                                             World& world)
    : _interactionService(interactionService), _world(world) {
    _sceneUnloaded = world.SceneUnloaded.Subscribe([this] {
        // A minigame cut short by a scene change may not report its end, and a flag left true
        // would go on blocking ads in later scenes.
        _isRadioMinigameActive = false;
        _isDanceMinigameActive = false;
    });
}

bool AdAvailabilityService::IsAdAvailable() const {
    if (_interactionService.IsInteracting() || _isRadioMinigameActive || _isDanceMinigameActive ||
        IsHudPrinting(_world.Scope())) {
        return false;
    }
    return Platforms::AreInterstitialsOn(_world.Service<RemoteConfig>());
}

}  // namespace Orvane::Common
