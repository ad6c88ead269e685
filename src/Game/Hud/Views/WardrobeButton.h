#pragma once

#include "Engine/Ui/Button.h"
#include "Game/Common/DisableInMobile.h"

namespace Orvane::Hud::Views {

/// While its object is switched off, the C key does not open the wardrobe either.
class WardrobeButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("disableInMobile", _disableInMobile);
    }

    Engine::Button& Button() const { return *_button; }
    /// The part that only desktops show.
    Common::DisableInMobile& DisableInMobile() const { return *_disableInMobile; }

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Common::DisableInMobile> _disableInMobile;
};

}  // namespace Orvane::Hud::Views
