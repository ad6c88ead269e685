#include "Game/Common/Ads/AdAvailabilityService.h"

#include "Game/Platforms/RemoteFlags.h"

namespace Orvane::Common {

using namespace Engine;

AdAvailabilityService::AdAvailabilityService(const WorldInteractions::InteractionService& interactionService,
                                             World& world)
    : _interactionService(interactionService), _world(world) {
    _sceneUnloaded = world.SceneUnloaded.Subscribe([this] {
        _isRadioMinigameActive = false;
        _isDanceMinigameActive = false;
    });
}

bool AdAvailabilityService::IsAdAvailable() const {
    if (_interactionService.IsInteracting() || _isRadioMinigameActive || _isDanceMinigameActive) {
        return false;
    }
    return Platforms::AreInterstitialsOn(_world.Service<RemoteConfig>());
}

}  // namespace Orvane::Common
