#pragma once

#include "Engine/Core/Math.h"

namespace Orvane::Engine {

/// The drawing surface, which exists with or without a window. Pixels count from the bottom left.
class Screen {
public:
    explicit Screen(Int2 size) { SetSize(size); }

    Int2 Size() const { return _size; }
    void SetSize(Int2 size) { _size = glm::max(size, 1); }
    Vec2 Center() const { return Vec2(_size) * 0.5f; }
    float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }

private:
    Int2 _size{1};
};

}  // namespace Orvane::Engine
