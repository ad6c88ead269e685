#pragma once

#include "Engine/Rendering/LightProbe.h"
#include "Engine/Rendering/Room.h"

namespace Orvane::Engine {

/// The part of the screen that a box covers, from -1 to 1 on both axes; nothing when it is out of view.
std::optional<Rect> ProjectBox(const Bounds& box, const Mat4& viewProjection);

/// One frame's rooms, portals and probes: what a camera can see of them, and how they light a point.
class RoomMap {
public:
    RoomMap(const World& world, Vec3 eye, const Mat4& viewProjection);

    /// The part of the screen in which a mesh with these bounds may show; nothing when it cannot be seen.
    /// `room` is the one that it hangs under, or null. From indoors, what is out of doors shows only through the
    /// portals that open onto a single room, such as windows.
    std::optional<Rect> VisiblePart(const Bounds& bounds, const Room* room) const;
    /// Blends the probes of the point's room, and near a portal those beyond it. White where there are no probes.
    AmbientCube LightAt(Vec3 point) const;

private:
    struct Cell {
        const Room* room = nullptr;
        Bounds box;
        std::optional<Rect> view;  ///< The part of the screen through which it is seen.
    };

    struct Opening {
        Bounds box;
        std::optional<Rect> view;
    };

    void LookInto(Cell& cell, const Rect& view);
    bool IsIndoors(const Bounds& bounds) const;
    float Influence(const Cell& cell, Vec3 point) const;

    const std::vector<LightProbe*>& _probes;
    Mat4 _viewProjection;
    std::vector<Cell> _cells;
    std::vector<Opening> _openings;
    std::optional<Rect> _outdoors;  ///< The part of the screen through which what is in no room is seen.
};

}  // namespace Orvane::Engine
