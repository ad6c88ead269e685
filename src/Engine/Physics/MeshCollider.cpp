/*
 * Turns a mesh into a Bullet shape: either all its triangles, or a convex hull round a few of its
 * corners. SetMesh and SetConvex store their value and call Reshape, while MakeShape builds from
 * the stored mesh, flag and bounds. Corners unrolls the indexed submeshes into a flat list, three
 * entries to a triangle, which feeds both kinds of shape.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Physics/PhysicsScene.h"
#include "Engine/Rendering/Mesh.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// The hull of the points that lie farthest in 50 directions. That is close enough for a tumbling prop, and costs
/// the same to collide however fine the mesh is.
Shape MakeHull(const std::vector<Vec3>& points) {
    std::vector<Vec3> extremes;
    const auto keep = [&](Vec3 point) {
        // A corner is often extreme along several axes, and triangles repeat the corners they
        // share; the hull needs each point once.
        if (std::ranges::find(extremes, point) == extremes.end()) {
            extremes.push_back(point);
        }
    };
    constexpr int AxisCount = 25;
    for (int i = 0; i < AxisCount; ++i) {
        constexpr float GoldenAngle = 137.508f;
        // The sines run evenly from 0.5 / 25 = 0.02 to 24.5 / 25 = 0.98, which spreads the axes
        // over half a sphere. Each axis yields a lowest and a highest point, so 25 axes cover 50
        // directions.
        const float rise = glm::degrees(std::asin((static_cast<float>(i) + 0.5f) / AxisCount));
        const Vec3 axis = Euler({-rise, GoldenAngle * static_cast<float>(i), 0.0f}) * WorldForward;
        const auto [low, high] = std::ranges::minmax(points, {}, [axis](Vec3 p) { return glm::dot(p, axis); });
        keep(low);
        keep(high);
    }
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(CollisionMargin);
    for (const Vec3 point : extremes) {
        // False puts off the bounding box, which is then worked out once after the last point.
        hull->addPoint(ToBullet(point), false);
    }
    hull->recalcLocalAabb();
    return {std::move(hull)};
}

}  // namespace

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("convex", _convex);
    if (fields.Optional("mesh", _mesh)) {
        SetMesh(_mesh);
    }
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _bounds = {};
    for (const Vec3 position : _mesh->positions) {
        _bounds.Encapsulate(position);
    }
    Reshape();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    Reshape();
}

std::vector<Vec3> MeshCollider::Corners(const Mat4& transform) const {
    std::vector<Vec3> corners;
    if (_mesh) {
        for (const auto& indices : _mesh->subMeshes) {
            for (const std::uint32_t index : indices) {
                corners.emplace_back(transform * Vec4(_mesh->positions[index], 1.0f));
            }
        }
    }
    return corners;
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
    // Centres the shape on the origin, because Sync places the body at the centre of the bounds.
    // With centre 2 and scale 3, a corner at 5 lands at 15 - 6 = 9.
    const std::vector<Vec3> corners = Corners(Compose(-_bounds.Center() * scale, NoRotation, scale));
    if (corners.empty()) {
        return {};
    }
    if (_convex) {
        return MakeHull(corners);
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    // The Bullet shape only points at the triangles, so both are handed over together. Braces
    // evaluate left to right, so get() runs before the move.
    return {std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true), std::move(triangles)};
}

}  // namespace Orvane::Engine
