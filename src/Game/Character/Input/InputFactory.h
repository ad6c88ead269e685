#pragma once

#include "Game/Character/Input/DesktopInput.h"
#include "Game/Character/Input/MobileInput.h"

namespace Orvane::Character::Input {

class InputFactory {
public:
    void Describe(Engine::Fields& fields);

    /// Instantiates the platform's kind of input in the current scene, which owns it.
    IInputService& Create(Engine::Container& container) const;

private:
    Engine::Template<MobileInput> _mobileTemplate;
    Engine::Template<DesktopInput> _desktopTemplate;
};

}  // namespace Orvane::Character::Input
