/*
 * Narrows the shared ad network down to one format: load events are passed on if the format
 * matches, and each accepted Present hands over a listener that raises this component's own
 * events.
 */
#include "Engine/Services/FullScreenAd.h"

namespace Orvane::Engine {

void FullScreenAd::Awake() {
    auto& network = Service<AdNetwork>();
    _loading += network.Loaded.Subscribe([this](AdFormat format) {
        if (format == _format) {
            Loaded.Raise();
        }
    });
    _loading += network.FailedToLoad.Subscribe([this](AdFormat format, const std::string& error) {
        if (format == _format) {
            FailedToLoad.Raise(error);
        }
    });
}

void FullScreenAd::Present() {
    if (std::exchange(_isPresenting, true)) {
        return;
    }
    // The Ref turns late callbacks into no-ops once the component is gone. The flag is set before
    // the event is raised, so a handler of Closed may call Present again.
    const auto relay = [self = Ref(this)](auto event, bool isStillPresenting) {
        return [self, event, isStillPresenting](const auto&... arguments) {
            if (self) {
                self->_isPresenting = isStillPresenting;
                (*self.*event).Raise(arguments...);
            }
        };
    };
    Service<AdNetwork>().Show(_format, {.failed = relay(&FullScreenAd::FailedToShow, false),
                                        .shown = relay(&FullScreenAd::Shown, true),
                                        .rewarded = relay(&FullScreenAd::Rewarded, true),
                                        .closed = relay(&FullScreenAd::Closed, false)});
}

}  // namespace Orvane::Engine
