#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Character/CharacterFactory.h"

namespace Orvane::Quests {

/// Fades a text in as the player comes near.
class MirrorText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> _text;
    float _maxDistance = 0.0f;  ///< Metres; invisible from here on.
    float _minDistance = 0.0f;  ///< Metres; opaque up to here.

    Engine::Ref<Character::CharacterFactory> _characterFactory;
};

}  // namespace Orvane::Quests
