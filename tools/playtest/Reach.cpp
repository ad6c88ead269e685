/*
 * Answers where a player could stand to use an object, and whether something is drawn at a given
 * place. Standing places come from testing points in rings around the object against the walkable
 * floor and a ray from eye height. Drawn surfaces are sorted once into a grid seen from above, so
 * a later question looks at the triangles of a single cell. That grid holds positions as they were
 * when it was built and does not follow objects that move.
 */
#include "playtest/Reach.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"

namespace Orvane::Playtest {

using namespace Engine;
using WorldInteractions::InteractiveObject;

namespace {

/// A little more than the player's, so that paths keep clear of corners.
constexpr float Girth = 0.35f;
constexpr float EyeHeight = 1.6f;
/// Metres: the side of a cell of the map of drawn triangles.
constexpr float Cell = 0.25f;

}  // namespace

std::unique_ptr<NavMesh> MapWalkableFloor(const World& world, Vec3 from) {
    // The start is flattened, as the standing places below are, so both work at height zero.
    return std::make_unique<NavMesh>(world, Flat(from), Girth);
}

Vec3 AimPoint(const InteractiveObject& target) {
    for (const auto& collider : target.Object().GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger() && collider->IsEnabled()) {
            const Bounds bounds = collider->WorldBounds();
            const bool isPerson = collider->Object().GetLayer() == Layer::Character;
            // For a person the point is moved up from the centre by 0.3 of the height: with 1.8 m
            // that is 0.54 above the middle, or 1.44 above the lowest point.
            return bounds.Center() + WorldUp * (isPerson ? bounds.Size().y * 0.3f : 0.0f);
        }
    }
    return target.Object().Position();
}

// The first collider on the ray has to belong to the target or something beneath it in the scene,
// so an object in between makes this false.
bool Hits(const Ray& ray, const InteractiveObject& target) {
    const auto hit = target.Service<Physics>().Raycast(ray);
    return hit && hit->collider->Object().IsSelfOrDescendantOf(target.Object());
}

DrawnSurfaces::DrawnSurfaces(const World& world) {
    for (const auto& renderer : world.FindAll<MeshRenderer>()) {
        // A skinned mesh stands where its joints put it, and only people have one.
        if (!renderer->IsEnabled() || !renderer->GetMesh() ||
            dynamic_cast<const SkinnedMeshRenderer*>(renderer.Get())) {
            continue;
        }
        const Mesh& mesh = *renderer->GetMesh();
        const Mat4& toWorld = renderer->Object().ToWorld();
        for (std::size_t slot = 0; slot < mesh.subMeshes.size(); ++slot) {
            // A part of the mesh without a material is left out of the map.
            if (slot >= renderer->Materials().size() || !renderer->Materials()[slot]) {
                continue;
            }
            const auto& corners = mesh.subMeshes[slot];
            // Three indices make a triangle; the bound leaves out an incomplete group at the end.
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                const auto place = [&](std::size_t corner) {
                    return Vec3(toWorld * Vec4(mesh.positions[corners[i + corner]], 1.0f));
                };
                const Triangle triangle{place(0), place(1), place(2)};
                const Vec3 low = glm::min(glm::min(triangle.a, triangle.b), triangle.c);
                const Vec3 high = glm::max(glm::max(triangle.a, triangle.b), triangle.c);
                const auto [x0, z0] = CellOf(low.x, low.z);
                const auto [x1, z1] = CellOf(high.x, high.z);
                // The triangle goes into every cell that its bounding rectangle touches. That may
                // include cells it misses, but it lets IsDrawnBetween look in one cell without
                // overlooking a triangle.
                for (int x = x0; x <= x1; ++x) {
                    for (int z = z0; z <= z1; ++z) {
                        _cells[{x, z}].push_back(triangle);
                    }
                }
            }
        }
    }
}

std::pair<int, int> DrawnSurfaces::CellOf(float x, float z) {
    // Rounds down and not towards zero: -0.1 / 0.25 = -0.4 gives cell -1, where a bare cast would
    // give 0 and merge the cells on both sides of the origin.
    return {static_cast<int>(std::floor(x / Cell)), static_cast<int>(std::floor(z / Cell))};
}

// Tells whether a triangle crosses the upright line through the point at a height from low to
// high, both included. The point's own height plays no part.
bool DrawnSurfaces::IsDrawnBetween(Vec3 point, float low, float high) const {
    const auto cell = _cells.find(CellOf(point.x, point.z));
    if (cell == _cells.end()) {
        return false;
    }
    return std::ranges::any_of(cell->second, [&](const Triangle& triangle) {
        // Where the line meets the triangle's plane, from the corners' weights seen from above.
        const Vec2 p(point.x, point.z);
        const Vec2 a(triangle.a.x, triangle.a.z);
        const Vec2 ab = Vec2(triangle.b.x, triangle.b.z) - a;
        const Vec2 ac = Vec2(triangle.c.x, triangle.c.z) - a;
        const float area = ab.x * ac.y - ab.y * ac.x;
        // A triangle seen edge-on from above, such as part of an upright wall, covers no area; it
        // is skipped, which also avoids dividing by zero.
        if (std::abs(area) < 1e-8f) {
            return false;
        }
        const Vec2 ap = p - a;
        // The area's sign follows the order of the corners, and dividing by it makes the weights
        // right for both orders. With corners at (0, 0), (1, 0) and (0, 1), the point (0.25, 0.25)
        // gets u = v = 0.25; if their heights are 0, 1 and 2, the surface there is at 0.75.
        const float u = (ap.x * ac.y - ap.y * ac.x) / area;
        const float v = (ab.x * ap.y - ab.y * ap.x) / area;
        if (u < 0.0f || v < 0.0f || u + v > 1.0f) {
            return false;
        }
        const float height = triangle.a.y + u * (triangle.b.y - triangle.a.y) + v * (triangle.c.y - triangle.a.y);
        return height >= low && height <= high;
    });
}

// Tries 24 directions at each of three distances, so it returns at most 72 places, grouped by
// distance in the order listed. The list is empty when no place passes.
std::vector<Vec3> PlacesToUse(const InteractiveObject& target, const NavMesh& floor) {
    const Vec3 aim = AimPoint(target);
    std::vector<Vec3> places;
    for (const float distance : {1.2f, 1.55f, NearestUse}) {
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const Vec3 wanted = Flat(aim) + AngleAxis(static_cast<float>(degrees), WorldUp) * WorldForward * distance;
            const Vec3 eye = wanted + WorldUp * EyeHeight;
            const auto place = floor.Nearest(wanted);
            // Nearest may answer with a floor point some way off, so 2 cm of tolerance accepts
            // just the wanted spot itself. The ray then makes sure that the target can be seen
            // from there.
            if (place && glm::distance(Flat(*place), wanted) < 0.02f && Hits({eye, Normalized(aim - eye)}, target)) {
                places.push_back(wanted);
            }
        }
    }
    return places;
}

}  // namespace Orvane::Playtest
