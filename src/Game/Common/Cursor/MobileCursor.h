#pragma once

#include "Game/Common/Cursor/ICursorService.h"

namespace Orvane::Common::Cursor {

/// A phone has no cursor to show or hide.
class MobileCursor : public ICursorService {};

}  // namespace Orvane::Common::Cursor
