#pragma once

#include "playtest/Session.h"

#include <set>

namespace Orvane::Engine {
class Button;
}

namespace Orvane::Playtest {

/// Works the keys and the mouse or, on a phone, the screen. It is the playtest's only way of acting on the game.
class Hands {
public:
    explicit Hands(Session& session) : _session(session) {}

    /// Keeps pushing this way (x right, y forward) until told otherwise. Keys only have eight ways.
    void Push(Engine::Vec2 direction);
    /// Turns the view by about this many degrees (x right, y up) in the coming frame.
    void Turn(Engine::Vec2 degrees);
    void SetKey(Engine::Key key, bool down);
    /// Lets go of everything, which may take a frame.
    void Rest();

    // These take some frames.
    void Press(Engine::Key key);
    /// By the key, or on a phone by the button on the screen, which lets go of the stick.
    void Jump();
    void Tap(Engine::Vec2 pixel);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);
    /// Does nothing, and returns false, unless it is in plain view and can be pressed.
    bool Click(const Engine::Button* button);

    bool CanClick(const Engine::Button* button) const;
    /// The active button of that name, or null.
    Engine::Button* FindButton(std::string_view name) const;

private:
    /// Where each is on the screen, while it is down.
    using Finger = std::optional<Engine::Vec2>;

    /// A touch that begins anywhere on the screen, on the controls too, also reaches the world behind it, and uses
    /// what it finds there. The look area is wide enough for a thumb to begin where there is nothing to use.
    bool WouldUseWhatIsBehind(Engine::Vec2 pixel) const;
    void Submit(const Engine::InputEvent& event) const;
    void MoveFinger(Finger& finger, Engine::Vec2 pixel) const;
    void LiftFinger(Finger& finger) const;
    void MovePointer(Engine::Vec2 pixel, bool down);

    Session& _session;
    std::set<Engine::Key> _heldKeys;
    std::array<Finger, 2> _fingers;  ///< The left thumb and the right.
};

}  // namespace Orvane::Playtest
