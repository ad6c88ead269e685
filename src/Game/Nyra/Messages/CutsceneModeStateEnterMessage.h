/*
 * Carries the points and the waiting behaviour for a cutscene state as it is entered. Only the
 * points are required; the other fields have defaults.
 */
#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Nyra/Messages/IStateEnterMessage.h"

namespace Orvane::Nyra::Messages {

struct CutsceneModeStateEnterMessage : IStateEnterMessage {
    std::vector<Engine::Ref<Engine::SceneObject>> points;
    float waitTimeAtPoint = 1.0f;  ///< Seconds.
    bool lookAtPlayerWhenWaiting = true;
    // At the default speed, a half turn takes 180 / 35, or a little over 5 seconds.
    float rotationSpeed = 35.0f;  ///< Degrees a second, towards the player.

    void Describe(Engine::Fields& fields) {
        fields.Required("points", points);
        fields.Optional("waitTimeAtPoint", waitTimeAtPoint, 0.0f);
        fields.Optional("lookAtPlayerWhenWaiting", lookAtPlayerWhenWaiting);
        fields.Optional("rotationSpeed", rotationSpeed, 0.0f);
    }
};

}  // namespace Orvane::Nyra::Messages
