/*
 * Declares the component that offers the player's input service and CharacterFactory to the
 * container, after checking that the scene has such a factory.
 */
#pragma once

#include "Game/Character/CharacterFactory.h"
#include "Game/Character/Input/InputFactory.h"

namespace Orvane::Character {

class CharacterInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void InstallBindings(Engine::Container& container) override;

private:
    Input::InputFactory _inputFactory;
    Engine::Ref<CharacterFactory> _characterFactory;  ///< By default the scene's.
};

}  // namespace Orvane::Character
