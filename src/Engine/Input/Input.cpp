/*
 * Turns queued events into the state of one frame. BeginFrame first wipes what belonged to the
 * last frame alone, then applies events in order until one would hide an earlier change; that one
 * and those behind it wait. The queries then read the settled state, and an axis reads zero while
 * a capture lasts.
 */
#include "Engine/Input/Input.h"

#include <algorithm>

namespace Orvane::Engine {

void InputAxis::Describe(Fields& fields) {
    fields.Optional("negative", negative);
    fields.Optional("positive", positive);
    fields.Optional("mouse", mouse);
}

void Input::Button::Set(bool down) {
    // The marks add up within a frame: a quick down and up leaves both pressed and released set
    // and held false, while a repeated down changes nothing.
    pressed = pressed || (down && !held);
    released = released || (!down && held);
    held = down;
}

void Input::BeginFrame(float realSeconds) {
    for (Button& key : _keys) {
        key = {key.held};
    }
    _mouseButton = {_mouseButton.held};
    _mouseDelta = Vec2(0.0f);
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
    }

    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _queue.pop_front();
    }
    // Scales to pixels per sixtieth of a second: 20 pixels in 1/30 s give 20 / 2 = 10. The floor
    // keeps a frame of no length from dividing by zero.
    _mouseDelta /= std::max(realSeconds * 60.0f, 0.01f);
}

bool Input::Apply(const KeyEvent& event) {
    _keys.at(static_cast<std::size_t>(event.key)).Set(event.down);
    return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
    // A new press after a release in the same frame would blend two clicks into one, so it waits.
    if (event.down && _mouseButton.released) {
        return false;
    }
    _mouseButton.Set(event.down);
    _mousePosition = MousePosition();
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    if (_cursorLocked) {
        _mouseDelta += event.delta;
    } else if (_mouseButton.pressed || _mouseButton.released) {
        // The click must be seen where it happened, not where the mouse went next.
        return false;
    } else {
        _mousePosition = event.position;
    }
    return true;
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) {
            _touches.push_back(event);
        }
        return true;
    }
    // Began must last a frame, and a finished touch must not be overwritten when its finger id
    // returns.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    }
    *touch = event;
    return true;
}

float Input::Axis(std::string_view name) const {
    const auto found = _axes.find(name);
    if (found == _axes.end()) {
        throw ContentError("no input axis \"{}\" in assets/project.json", name);
    }
    const InputAxis& axis = found->second;
    const auto push = [this](const std::vector<Key>& keys) {
        return std::ranges::any_of(keys, [this](Key key) { return IsHeld(key); }) ? 1.0f : 0.0f;
    };
    return _captures > 0 ? 0.0f : push(axis.positive) - push(axis.negative) + glm::dot(axis.mouse, _mouseDelta);
}

std::vector<Pointer> Input::Pointers() const {
    std::vector<Pointer> pointers;
    pointers.reserve(_touches.size() + 1);
    for (const Touch& touch : _touches) {
        pointers.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began, !touch.IsOver(),
                            touch.phase == TouchPhase::Ended});
    }
    if (_mousePosition && !_cursorLocked) {
        pointers.push_back(
            {Pointer::MouseId, *_mousePosition, _mouseButton.pressed, _mouseButton.held, _mouseButton.released});
    }
    return pointers;
}

void Input::SetCursorLocked(bool locked) {
    // Once unlocked, the pointer starts from the centre.
    if (locked && _mousePosition) {
        _mousePosition = _screen.Center();
    }
    _cursorLocked = locked;
}

}  // namespace Orvane::Engine
