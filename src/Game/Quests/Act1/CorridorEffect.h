#pragma once

#include "Engine/Rendering/PostProcessVolume.h"
#include "Engine/Ui/Text.h"
#include "Game/Character/CharacterFactory.h"

namespace Orvane::Quests {

/// Fades the corridor's texts by distance, and bends the lens more the nearer the player is to its middle.
class CorridorEffect : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void Inject(Engine::Container& container) override;
    void Start() override;
    void Update() override;

    /// Takes every text on and below its object.
    void GetTextsInChildren() { _texts = Object().GetComponentsInChildren<Engine::Text>(); }

private:
    Engine::Ref<Engine::SceneObject> _start;
    Engine::Ref<Engine::SceneObject> _end;
    Engine::Ref<Engine::PostProcessVolume> _volume;
    std::vector<Engine::Ref<Engine::Text>> _texts;  ///< By default those in its children.
    float _maxTextVisibilityDistance = 5.0f;        ///< Metres.
    float _maxDistortionIntensity = -0.5f;

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    Engine::Ref<Engine::SceneObject> _cameraTransform;
    Engine::Vec3 _corridorDirection = Engine::Zero;
    float _corridorLength = 0.0f;
};

}  // namespace Orvane::Quests
