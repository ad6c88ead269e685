#pragma once

#include "Game/Hud/IHudState.h"

namespace Orvane::Hud {

class HudScreen;

class HudStateMachine {
public:
    void Initialize(std::unique_ptr<IHudState> initialState, HudScreen& hudScreen);
    /// A state of the kind that is current is dropped without being entered.
    void SwitchState(std::unique_ptr<IHudState> newState);

    /// Null until it is initialised.
    IHudState* CurrentState() const { return _currentState.get(); }
    HudScreenState CurrentStateType() const { return _currentState ? _currentState->State() : HudScreenState::Default; }

    template <class T>
    T* GetView() const {
        return _currentState ? _currentState->GetView<T>() : nullptr;
    }

private:
    HudScreen* _hudScreen = nullptr;
    std::unique_ptr<IHudState> _currentState;
};

}  // namespace Orvane::Hud
