/*
 * Gathers coloured line segments for a reader to draw, in the order added; the larger shapes all
 * end up in Line.
 */
#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Orvane::Engine {

/// The authoring aids of one frame, as lines in world space.
class Gizmos {
public:
    static constexpr Color Green{0.0f, 1.0f, 0.0f};
    static constexpr Color Cyan{0.0f, 1.0f, 1.0f};
    static constexpr Color Yellow{1.0f, 0.92f, 0.0f};

    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    // Nothing in the class empties the list, so another frame needs a fresh object.
    void Line(Vec3 from, Vec3 to, Color color) { _segments.push_back({from, to, color}); }
    void Circle(Vec3 center, Vec3 normal, float radius, Color color);
    void WireSphere(Vec3 center, float radius, Color color);
    void WireBox(const Bounds& box, const Mat4& toWorld, Color color);

    // Adding a line may reallocate the vector, so don't add while iterating over it.
    const std::vector<Segment>& Segments() const { return _segments; }

private:
    std::vector<Segment> _segments;
};

}  // namespace Orvane::Engine
