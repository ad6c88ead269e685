#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Common/DisableInMobile.h"

namespace Orvane::Hud::Views {

/// While its object is switched off, Escape does not pause either.
class PauseButtonView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("pauseButton", _pauseButton);
        fields.Required("disableInMobile", _disableInMobile);
    }

    Engine::Button& PauseButton() const { return *_pauseButton; }
    /// The part that only desktops show.
    Common::DisableInMobile& DisableInMobile() const { return *_disableInMobile; }

private:
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Common::DisableInMobile> _disableInMobile;
};

}  // namespace Orvane::Hud::Views
