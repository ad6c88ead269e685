#pragma once

#include "Engine/Input/Input.h"

#include <set>

union SDL_Event;

namespace Orvane::Engine {

/// Turns the window system's events into the engine's.
class InputTranslator {
public:
    explicit InputTranslator(bool mouseIsFinger) : _mouseIsFinger(mouseIsFinger) {}

    /// The mouse counts in window units, which on a dense display are larger than the screen's pixels.
    void Translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, Input& input);
    /// Lets go of all that is held, whose release the window will not hear of once it has lost the focus.
    void ReleaseAll(Input& input);

private:
    void OnKey(const SDL_Event& event, Input& input);
    void OnMouseButton(bool down, Vec2 position, Input& input);
    void OnFinger(std::int64_t finger, TouchPhase phase, Vec2 position, Input& input);

    bool _mouseIsFinger;
    std::set<Key> _heldKeys;
    std::map<std::int64_t, Touch> _fingers;  ///< By the system's id.
    int _nextFingerId = 0;
};

}  // namespace Orvane::Engine
