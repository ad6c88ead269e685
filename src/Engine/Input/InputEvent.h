#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <variant>

namespace Orvane::Engine {

// clang-format off
/// Keys by their place on the keyboard, whatever its layout.
enum class Key {
    W, A, S, D, C, Up, Down, Left, Right, Space, LeftShift, Escape,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7
};

constexpr auto EnumNames(Key) {
    return std::array{
        "W", "A", "S", "D", "C", "Up", "Down", "Left", "Right", "Space", "LeftShift", "Escape",
        "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7"};
}
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct KeyEvent {
    Key key;
    bool down;
};

/// The primary button.
struct MouseButtonEvent {
    bool down;
};

/// Only the position counts while the cursor is free, and only the delta while it is locked: reaching for a button
/// must not turn the view.
struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta{0.0f};
};

struct Touch {
    int fingerId;
    TouchPhase phase;
    Vec2 position;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Positions are in pixels from the bottom left.
using InputEvent = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, Touch>;

}  // namespace Orvane::Engine
