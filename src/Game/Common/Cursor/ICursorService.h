/*
 * Its defaults stand for having no cursor: showing and hiding do nothing, and it counts as not
 * shown.
 */
#pragma once

namespace Orvane::Common::Cursor {

class ICursorService {
public:
    virtual ~ICursorService() = default;

    virtual void ShowCursor() {}
    virtual void HideCursor() {}
    virtual bool IsCursorShown() const { return false; }
};

}  // namespace Orvane::Common::Cursor
