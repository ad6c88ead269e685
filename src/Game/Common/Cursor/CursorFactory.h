/*
 * Chooses the cursor service by platform and passes ownership to the caller; the desktop kind
 * keeps a reference to the container's Engine::Input, which must therefore outlive it.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "Game/Common/Cursor/DesktopCursor.h"
#include "Game/Common/Cursor/MobileCursor.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Common::Cursor::CursorFactory {

inline std::unique_ptr<ICursorService> Create(Engine::Container& container) {
    if (container.Resolve<Platforms::IPlatform>().IsDesktop()) {
        return std::make_unique<DesktopCursor>(container.Resolve<Engine::Input>());
    }
    return std::make_unique<MobileCursor>();
}

}  // namespace Orvane::Common::Cursor::CursorFactory
