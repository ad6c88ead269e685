#pragma once

namespace Orvane::Engine {

/// What was sent to the GPU for one frame, UI and full-screen passes included.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
};

}  // namespace Orvane::Engine
