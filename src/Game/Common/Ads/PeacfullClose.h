#pragma once

#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Game/Platforms/ProgressKeys.h"

namespace Orvane::Common {

/// Keeps a button locked until the story has been finished.
class PeacfullClose : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("button", _button); }

    void Awake() override {
        const auto& store = Service<Engine::Preferences>();
        _button->SetInteractable(store.GetString(Platforms::ProgressKeys::GameEnded, "") == "true");
    }

private:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Orvane::Common
