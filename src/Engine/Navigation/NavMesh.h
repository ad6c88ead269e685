#pragma once

#include "Engine/Scene/World.h"

namespace Orvane::Engine {

/// Where someone of a given girth can walk.
class NavMesh {
public:
    /// The corners, three to a triangle, of the solid, enabled colliders of the Default layer and of the navigation
    /// obstacles: what a mesh of the world is built from.
    static std::vector<Vec3> Triangles(const World& world);

    /// Only the floor that can be reached from `seed` is kept, which leaves out table tops and the insides of
    /// furniture. Throws ContentError when there is no floor near the seed.
    NavMesh(const World& world, Vec3 seed, float radius);
    /// As above, from the world's triangles; safe on any thread.
    NavMesh(const std::vector<Vec3>& triangles, Vec3 seed, float radius);
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    /// The nearest walkable point, or nothing when that is metres away.
    std::optional<Vec3> Nearest(Vec3 point) const;
    /// The corners of the shortest way between the walkable points nearest to these two, both included.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
    /// How much of a straight walk from the walkable point nearest to `from` towards `to` stays on the mesh, from 0 to
    /// 1: all of it when nothing is in the way.
    float StraightWalk(Vec3 from, Vec3 to) const;
    /// From the walkable point nearest to this one to the nearest edge of the mesh, looking no farther than `within`.
    float DistanceToEdge(Vec3 point, float within) const;

private:
    struct Detour;

    std::unique_ptr<Detour> _detour;
};

}  // namespace Orvane::Engine
