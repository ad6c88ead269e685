#pragma once

#include "Engine/Input/Input.h"
#include "Game/Common/Cursor/ICursorService.h"

namespace Orvane::Common::Cursor {

/// A hidden cursor is also locked to the window.
class DesktopCursor : public ICursorService {
public:
    explicit DesktopCursor(Engine::Input& input) : _input(input) {}

    void ShowCursor() override { _input.SetCursorLocked(false); }
    void HideCursor() override { _input.SetCursorLocked(true); }
    bool IsCursorShown() const override { return !_input.IsCursorLocked(); }

private:
    Engine::Input& _input;
};

}  // namespace Orvane::Common::Cursor
