#pragma once

#include <functional>
#include <memory>

namespace Orvane::Engine {

/// An OpenGL ES context beside the renderer's, which shares nothing with it, on a hidden drawable of its own that is
/// like the window's. Another thread may draw in it while the renderer draws in its own. It is made and destroyed on
/// the renderer's thread.
class SideContext {
public:
    SideContext() = default;
    SideContext(const SideContext&) = delete;
    SideContext& operator=(const SideContext&) = delete;
    virtual ~SideContext() = default;

    /// On the calling thread.
    virtual void MakeCurrent() = 0;
    /// Lets it go on the calling thread and frees what the driver keeps for it, for good. It never throws.
    virtual void Release() = 0;
};

/// Called on the renderer's thread while the renderer's context is current, which it leaves current.
using SideContextMaker = std::function<std::unique_ptr<SideContext>()>;

}  // namespace Orvane::Engine
