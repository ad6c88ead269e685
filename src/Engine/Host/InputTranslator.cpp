/*
 * Turns SDL events into the engine's input events, with positions in screen pixels counted from
 * the bottom left. Held keys and live touches are remembered between events, so that ReleaseAll
 * can end them when the focus is lost. When the mouse stands in for a finger, its left button and
 * motion take the same path as real touches.
 */
#include "Engine/Host/InputTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace Orvane::Engine {
namespace {

// The key under which the mouse shares _fingers with the system's touches.
constexpr std::int64_t MouseFinger = std::numeric_limits<std::int64_t>::min();

/// In the order of Key.
constexpr std::array Scancodes{SDL_SCANCODE_W,     SDL_SCANCODE_A,     SDL_SCANCODE_S,      SDL_SCANCODE_D,
                               SDL_SCANCODE_C,     SDL_SCANCODE_UP,    SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,
                               SDL_SCANCODE_RIGHT, SDL_SCANCODE_SPACE, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_ESCAPE,
                               SDL_SCANCODE_0,     SDL_SCANCODE_1,     SDL_SCANCODE_2,      SDL_SCANCODE_3,
                               SDL_SCANCODE_4,     SDL_SCANCODE_5,     SDL_SCANCODE_6,      SDL_SCANCODE_7};
// Catches a Key added without its scancode, but not a changed order, which would silently swap
// keys.
static_assert(Scancodes.size() == EnumNames(Key{}).size());

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, Input& input) {
    // Takes a fraction from the top left and flips y. In an 800x600 window on a 1600x1200 screen,
    // the mouse at (200, 150) is at (0.25, 0.25) and lands on (400, 900). SDL gives fingers as
    // such fractions already, so only the mouse is divided by the window's size, which must not be
    // zero.
    const auto toPixels = [&](Vec2 fraction) { return Vec2(fraction.x, 1.0f - fraction.y) * screenSize; };
    const auto onFinger = [&](TouchPhase phase) {
        OnFinger(event.tfinger.fingerId, phase, toPixels({event.tfinger.x, event.tfinger.y}), input);
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event, input);
            break;
        case SDL_MOUSEMOTION:
            if (const Vec2 position = toPixels(Vec2(event.motion.x, event.motion.y) / windowSize); _mouseIsFinger) {
                OnFinger(MouseFinger, TouchPhase::Moved, position, input);
            } else {
                input.Submit(MouseMoveEvent{position, Vec2(event.motion.xrel, -event.motion.yrel)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                OnMouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                              toPixels(Vec2(event.button.x, event.button.y) / windowSize), input);
            }
            break;
        case SDL_FINGERDOWN:
            onFinger(TouchPhase::Began);
            break;
        case SDL_FINGERMOTION:
            onFinger(TouchPhase::Moved);
            break;
        case SDL_FINGERUP:
            onFinger(TouchPhase::Ended);
            break;
        default:
            break;
    }
}

void InputTranslator::ReleaseAll(Input& input) {
    // The exchange empties the set, so a second call finds no keys left to release.
    for (const Key key : std::exchange(_heldKeys, {})) {
        input.Submit(KeyEvent{key, false});
    }
    for (const auto& [finger, touch] : std::exchange(_fingers, {})) {
        input.Submit(Touch{touch.fingerId, TouchPhase::Canceled, touch.position});
    }
    // The button's state is not tracked, so its release is sent whether or not it was down. A
    // mouse acting as a finger was already canceled above.
    if (!_mouseIsFinger) {
        input.Submit(MouseButtonEvent{false});
    }
}

void InputTranslator::OnKey(const SDL_Event& event, Input& input) {
    const auto* scancode = std::ranges::find(Scancodes, event.key.keysym.scancode);
    if (scancode == Scancodes.end() || event.key.repeat != 0) {
        return;
    }
    // The position in Scancodes is the Key's value: SDL_SCANCODE_C stands at 4, so it gives the
    // fifth Key.
    const auto key = static_cast<Key>(scancode - Scancodes.begin());
    const bool down = event.type == SDL_KEYDOWN;
    if (down) {
        _heldKeys.insert(key);
    } else {
        _heldKeys.erase(key);
    }
    input.Submit(KeyEvent{key, down});
}

void InputTranslator::OnMouseButton(bool down, Vec2 position, Input& input) {
    if (_mouseIsFinger) {
        OnFinger(MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, position, input);
        return;
    }
    // The position goes ahead of the press, so that the press counts at the right spot even if no
    // motion event came before it.
    if (down) {
        input.Submit(MouseMoveEvent{position});
    }
    input.Submit(MouseButtonEvent{down});
}

void InputTranslator::OnFinger(std::int64_t finger, TouchPhase phase, Vec2 position, Input& input) {
    if (phase == TouchPhase::Began) {
        // Gives each new touch the next small id: the first is 0, and the same finger put down
        // again later gets a higher one. A repeated Began keeps the id of the touch in progress.
        _fingers.try_emplace(finger, Touch{_nextFingerId++, phase, position});
    }
    // Moves and ends of an unknown finger are dropped. This is why a mouse hovering with no button
    // down makes no touch, and why a finger canceled by ReleaseAll stays silent until it is put
    // down again.
    if (const auto known = _fingers.find(finger); known != _fingers.end()) {
        known->second = {known->second.fingerId, phase, position};
        input.Submit(known->second);
        if (phase == TouchPhase::Ended) {
            _fingers.erase(known);
        }
    }
}

}  // namespace Orvane::Engine
