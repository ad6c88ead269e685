/*
 * Turns wishes such as push, turn or click into input events, for keys and mouse or for two
 * touches. The held keys and finger positions kept here decide which event is due, so input has to
 * go through these methods for that record to stay true. Push, Turn and SetKey only submit events
 * and leave it to the caller to run the frame, while presses, taps and drags step the session
 * themselves. Clicks end up as a drag of no length, which first lets go of everything else.
 */
#include "playtest/Hands.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/Ui.h"
#include "Engine/Ui/UiFrame.h"
#include "Game/Character/CharacterFactory.h"
#include "Game/WorldInteractions/InteractiveObject.h"

#include <algorithm>

namespace Orvane::Playtest {

using namespace Engine;

namespace {

/// Degrees that a pixel of mouse movement turns the view for each unit of the camera's sensitivity.
constexpr float MouseTurn = 0.002f;
/// Units of the canvas: short of the push at which the player starts to run.
constexpr float StickTravel = 95.0f;

}  // namespace

void Hands::Push(Vec2 direction) {
    if (!_session.IsPhone()) {
        // For a direction of length 1, a second key joins in at about 24 degrees off an axis,
        // since the sine of 24 degrees is 0.41. So (0.3, 0.95) holds W alone and (0.7, 0.7) holds
        // W and D.
        constexpr float Threshold = 0.4f;
        SetKey(Key::W, direction.y > Threshold);
        SetKey(Key::S, direction.y < -Threshold);
        SetKey(Key::D, direction.x > Threshold);
        SetKey(Key::A, direction.x < -Threshold);
        return;
    }
    const auto* stick = _session.GetWorld().FindFirst<Joystick>();
    // A stick that was hidden under the thumb has to be taken hold of again.
    const bool hasSlipped = stick && _fingers[0] && stick->Direction() == Vec2(0.0f);
    if (!stick || direction == Vec2(0.0f) || hasSlipped) {
        // The finger is only lifted here; a later call with a direction puts it down again.
        LiftFinger(_fingers[0]);
        return;
    }
    const UiFrame frame = UiFrame::Of(stick->Object());
    MoveFinger(_fingers[0], frame.ToTarget(frame.rect.Center() + direction * StickTravel));
}

void Hands::Turn(Vec2 degrees) {
    const auto* characterFactory = _session.Find<Character::CharacterFactory>();
    if (!characterFactory) {
        return;
    }
    const float sensitivity = characterFactory->Character()->FirstPersonCamera().Sensitivity();
    if (!_session.IsPhone()) {
        // The pointer is reported at the middle and the turn goes into the movement. With a
        // sensitivity of 50, 10 degrees make 10 / (50 * 0.002) = 100 pixels.
        Submit(MouseMoveEvent{_session.ScreenSize() * 0.5f, degrees / (sensitivity * MouseTurn)});
        return;
    }
    const Vec2 size = _session.ScreenSize();
    // On a screen of 1000 by 500 this is x from 520 to 980 and y from 150 to 400.
    const Rect room{size * Vec2(0.52f, 0.3f), size * Vec2(0.98f, 0.8f)};
    Finger& thumb = _fingers[1];
    if (!thumb) {
        // Where what is in view leaves it no choice, it may well be what the player is after.
        const std::array places{Vec2(0.5f), Vec2(0.5f, 0.1f), Vec2(0.1f), Vec2(0.9f, 0.1f), Vec2(0.5f, 0.9f)};
        // The places are in order of preference, so the middle of the room is taken when it is
        // free, and also when none is.
        const auto free = std::ranges::find_if(
            places, [&](Vec2 share) { return !WouldUseWhatIsBehind(room.min + room.Size() * share); });
        MoveFinger(thumb, room.min + room.Size() * (free == places.end() ? places.front() : *free));
    } else if (!room.Contains(*thumb)) {
        // A thumb that has left the room is lifted in one call and set down afresh in the next, so
        // neither of these two calls turns the view.
        LiftFinger(thumb);
    } else {
        // The reach of one move is limited by the screen and not by the room, so a large turn may
        // carry the thumb outside. Here the frame time counts too: 10 degrees at a sensitivity of
        // 50 and frames of 0.02 seconds make 10 pixels.
        MoveFinger(thumb, glm::clamp(*thumb + degrees / (sensitivity * _session.FrameTime()), Vec2(0.0f), size));
    }
}

void Hands::SetKey(Key key, bool down) {
    // An event goes out only when the set changes, so Push can be called each frame without
    // repeating key events.
    if (down ? _heldKeys.insert(key).second : _heldKeys.erase(key) > 0) {
        Submit(KeyEvent{key, down});
    }
}

void Hands::Rest() {
    const bool wasTouching = _fingers[0] || _fingers[1];
    // SetKey erases the key from the set, which would invalidate an iterator in a plain loop;
    // taking the first until none is left avoids that.
    while (!_heldKeys.empty()) {
        SetKey(*_heldKeys.begin(), false);
    }
    for (Finger& finger : _fingers) {
        LiftFinger(finger);
    }
    // Gives the lifted touches a frame before the caller starts another with the same number.
    if (wasTouching) {
        _session.Step();
    }
}

// The release is submitted after the frame, so the game meets it in the next one. A key that was
// already held gets no second down event and ends up released.
void Hands::Press(Key key) {
    SetKey(key, true);
    _session.Step();
    SetKey(key, false);
}

void Hands::Jump() {
    if (_session.IsPhone()) {
        Click(FindButton("Jump"));
    } else {
        Press(Key::Space);
    }
}

void Hands::Tap(Vec2 pixel) { Drag(pixel, pixel, 0.0f); }

void Hands::Drag(Vec2 from, Vec2 to, float seconds) {
    // On a phone the pointer is the right thumb, so one still down from Turn would make this touch
    // a move instead of a beginning.
    Rest();
    MovePointer(from, true);
    _session.Step();
    // Rounded up, so 0.25 seconds at 0.1 a frame make 3 moves, the last exactly at the end point.
    // Zero seconds make none, which also keeps the division by frames from being reached.
    const int frames = static_cast<int>(std::ceil(seconds / _session.FrameTime()));
    for (int frame = 1; frame <= frames; ++frame) {
        MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), true);
        _session.Step();
    }
    MovePointer(to, false);
    _session.Step();
}

bool Hands::Click(const Button* button) {
    if (!CanClick(button)) {
        return false;
    }
    Tap(UiFrame::Of(button->Object()).ScreenCenter());
    return true;
}

bool Hands::CanClick(const Button* button) const {
    if (!button || !button->TakesInput() || _session.App().Service<Input>().IsCursorLocked()) {
        return false;
    }
    const Vec2 center = UiFrame::Of(button->Object()).ScreenCenter();
    // What lies topmost at the centre must be the button's own object, so one that is covered
    // there does not count.
    return Rect{Vec2(0.0f), _session.ScreenSize()}.Contains(center) &&
           _session.App().Service<Ui>().ObjectAt(center) == &button->Object();
}

Button* Hands::FindButton(std::string_view name) const {
    const auto buttons = _session.GetWorld().FindAll<Button>();
    const auto found = std::ranges::find(buttons, name, [](const auto& button) { return button->Object().Name(); });
    return found == buttons.end() ? nullptr : found->Get();
}

bool Hands::WouldUseWhatIsBehind(Vec2 pixel) const {
    const auto* characterFactory = _session.Find<Character::CharacterFactory>();
    if (!characterFactory || !characterFactory->Character()) {
        return false;
    }
    const Ray ray = characterFactory->Character()->FirstPersonCamera().Camera().ScreenPointToRay(pixel);
    const auto hit = _session.App().Service<Physics>().Raycast(ray);
    // The collider hit may belong to a part of the object, so the search goes up through its
    // parents. Anything else in front, such as a wall, hides the object and makes the place free.
    const auto* object =
        hit ? hit->collider->Object().GetComponentInParent<WorldInteractions::InteractiveObject>() : nullptr;
    return object && object->CanInteract() && object->IsPlayerInReach();
}

void Hands::Submit(const InputEvent& event) const { _session.App().Service<Input>().Submit(event); }

void Hands::MoveFinger(Finger& finger, Vec2 pixel) const {
    // The touch number is the finger's index, so the reference has to be to an element of _fingers
    // and never to a copy. An empty finger begins a touch, a filled one moves it.
    Submit(Touch{static_cast<int>(&finger - _fingers.data()), finger ? TouchPhase::Moved : TouchPhase::Began, pixel});
    finger = pixel;
}

void Hands::LiftFinger(Finger& finger) const {
    if (finger) {
        Submit(Touch{static_cast<int>(&finger - _fingers.data()), TouchPhase::Ended, *finger});
        finger.reset();
    }
}

void Hands::MovePointer(Vec2 pixel, bool down) {
    if (!_session.IsPhone()) {
        Submit(MouseMoveEvent{pixel});
        Submit(MouseButtonEvent{down});
    } else if (down) {
        MoveFinger(_fingers[1], pixel);
    } else {
        // A touch ends where it last was and the pixel is not used; Drag has already brought it to
        // its end point.
        LiftFinger(_fingers[1]);
    }
}

}  // namespace Orvane::Playtest
