#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Scene/Fields.h"

#include <deque>
#include <span>

namespace Orvane::Engine {

/// A named axis: keys that push it to -1 and 1, or the mouse's movement.
struct InputAxis {
    std::vector<Key> negative;
    std::vector<Key> positive;
    /// Per pixel moved in a sixtieth of a second, so that a hand's movement counts the same at any frame rate.
    Vec2 mouse{0.0f};

    void Describe(Fields& fields);
};

/// The mouse or a finger, as the UI sees it.
struct Pointer {
    static constexpr int MouseId = -1;

    int id = MouseId;
    Vec2 position{0.0f};
    bool pressed = false;  ///< Went down in this frame.
    bool held = false;
    bool released = false;  ///< Went up in this frame. A cancelled touch just stops being held.
};

/// The state of keys, mouse and touches for one frame.
class Input {
public:
    using Axes = std::map<std::string, InputAxis, std::less<>>;

    Input(const Screen& screen, Axes axes) : _screen(screen), _axes(std::move(axes)) {}

    /// The one way in, for the window, the tests and the playtest program alike. Seen from the next frame.
    void Submit(const InputEvent& event) { _queue.push_back(event); }
    void BeginFrame(float realSeconds);

    bool IsHeld(Key key) const { return Visible(KeyState(key)).held; }
    bool WasPressed(Key key) const { return Visible(KeyState(key)).pressed; }
    /// Throws ContentError for an axis that the project does not define.
    float Axis(std::string_view name) const;

    bool WasMousePressed() const { return Visible(_mouseButton).pressed; }
    bool WasMouseReleased() const { return Visible(_mouseButton).released; }
    /// The centre of the screen while the cursor is locked.
    Vec2 MousePosition() const { return _cursorLocked || !_mousePosition ? _screen.Center() : *_mousePosition; }

    /// In the order in which they began. Each is seen in its Began phase for a frame, however short it is.
    std::span<const Touch> Touches() const { return _captures > 0 ? std::span<const Touch>() : _touches; }

    /// The fingers, and the mouse when it has been used and is not locked.
    std::vector<Pointer> Pointers() const;

    bool IsCursorLocked() const { return _cursorLocked; }
    /// A locked cursor is hidden and stays in the middle of the window.
    void SetCursorLocked(bool locked);

    /// From a capture to its release nothing but the UI's pointers reports any input.
    void Capture() { ++_captures; }
    void ReleaseCapture() { --_captures; }

private:
    struct Button {
        bool held = false;
        bool pressed = false;
        bool released = false;

        void Set(bool down);
    };

    const Button& KeyState(Key key) const { return _keys.at(static_cast<std::size_t>(key)); }
    Button Visible(const Button& button) const { return _captures > 0 ? Button{} : button; }

    /// False when the event has to wait for the next frame, so as not to hide an earlier one.
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const Touch& event);

    const Screen& _screen;
    Axes _axes;
    std::deque<InputEvent> _queue;
    std::array<Button, EnumNames(Key{}).size()> _keys;
    Button _mouseButton;
    std::optional<Vec2> _mousePosition;
    Vec2 _mouseDelta{0.0f};
    std::vector<Touch> _touches;
    bool _cursorLocked = false;
    int _captures = 0;
};

}  // namespace Orvane::Engine
