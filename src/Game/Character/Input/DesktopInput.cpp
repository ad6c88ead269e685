/*
 * Samples the axes once per Update into the fields that the getters return, and raises events for
 * the jump key and for changes of the run key, which IsRunHeld reads live.
 */
#include "Game/Character/Input/DesktopInput.h"

#include "Engine/Input/Input.h"

namespace Orvane::Character::Input {
namespace {

constexpr const char* HorizontalAxis = "Horizontal";
constexpr const char* VerticalAxis = "Vertical";
constexpr const char* MouseXAxis = "Mouse X";
constexpr const char* MouseYAxis = "Mouse Y";
constexpr Engine::Key JumpKey = Engine::Key::Space;
constexpr Engine::Key RunKey = Engine::Key::LeftShift;

}  // namespace

void DesktopInput::Update() {
    const auto& input = Service<Engine::Input>();
    _moveInput = {input.Axis(HorizontalAxis), input.Axis(VerticalAxis)};
    _lookInput = {input.Axis(MouseXAxis), input.Axis(MouseYAxis)};
    if (input.WasPressed(JumpKey)) {
        JumpPressed.Raise();
    }
    if (const bool held = IsRunHeld(); held != _currentRunState) {
        // Remembered so that holding the key for ten frames raises true once, on the first, and
        // letting go raises false once.
        _currentRunState = held;
        RunningToggled.Raise(held);
    }
}

bool DesktopInput::IsRunHeld() const { return Service<Engine::Input>().IsHeld(RunKey); }

}  // namespace Orvane::Character::Input
