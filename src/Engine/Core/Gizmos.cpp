/*
 * Breaks circles, spheres and boxes down into calls to Line, which appends to the one segment
 * list.
 */
#include "Engine/Core/Gizmos.h"

namespace Orvane::Engine {

void Gizmos::Circle(Vec3 center, Vec3 normal, float radius, Color color) {
    constexpr int SegmentCount = 20;
    const Quat facing = LookRotation(normal);
    const auto point = [&](int index) {
        // Points go round local forward in the XY plane, then facing turns that axis onto the
        // normal. Each of the 20 steps is 18 degrees, and index 20 comes back to the start.
        const Quat turn = AngleAxis(360.0f * static_cast<float>(index) / SegmentCount, WorldForward);
        return center + facing * turn * WorldRight * radius;
    };
    for (int i = 0; i < SegmentCount; ++i) {
        Line(point(i), point(i + 1), color);
    }
}

void Gizmos::WireSphere(Vec3 center, float radius, Color color) {
    for (const Vec3 normal : {WorldRight, WorldUp, WorldForward}) {
        Circle(center, normal, radius, color);
    }
}

void Gizmos::WireBox(const Bounds& box, const Mat4& toWorld, Color color) {
    const auto corner = [&](unsigned bits) { return Vec3(toWorld * Vec4(box.Corner(bits), 1.0f)); };
    for (unsigned bits = 0; bits < 8; ++bits) {
        for (const unsigned axis : {1U, 2U, 4U}) {
            // Drawing only towards clear bits gives each of the 12 edges once: corner 0 starts
            // three, corner 7 none.
            if ((bits & axis) == 0) {
                Line(corner(bits), corner(bits | axis), color);
            }
        }
    }
}

}  // namespace Orvane::Engine
