#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Orvane::Engine {

enum class AdFormat { AppOpen, Interstitial, Rewarded };

/// Supplies full-screen ads and shows them, one at a time. Once initialised it keeps an interstitial and a rewarded ad
/// loaded by itself. Scenes use it through AdManager and the FullScreenAd components.
class AdNetwork {
public:
    /// Either `failed` is called, or `shown`, then `rewarded` if a reward was earned, and then `closed`.
    struct Listener {
        std::function<void(const std::string& error)> failed;
        std::function<void()> shown;
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    virtual ~AdNetwork() = default;

    /// Initialized follows on a later frame.
    virtual void Initialize() = 0;
    /// Loaded follows on a later frame, as soon as there is an ad; FailedToLoad may come first.
    virtual void Load(AdFormat format) = 0;
    /// An ad is loaded, and none is on the screen.
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format, Listener listener) = 0;

    Event<> Initialized;
    Event<AdFormat> Loaded;
    Event<AdFormat, const std::string&> FailedToLoad;
    /// An ad has left the screen, whoever asked for it. Its listener has been told by now.
    Event<> Closed;
};

}  // namespace Orvane::Engine
