#include "Game/Common/Cutting/Cutter.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Common/Cutting/GeneratedMesh.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace Orvane::Common::Cutter {

using namespace Engine;

namespace {

using Corner = MeshTriangle::Corner;

constexpr float SamePointDistance = 1e-5f;  ///< Metres.
constexpr float ShortestRimEdge = 0.001f;   ///< Metres.
constexpr float NewPieceLift = 0.05f;       ///< Metres.
constexpr float NewPiecePush = 2.0f;        ///< Newtons.

/// Its positive side is called left. A point on it is right.
struct Plane {
    Vec3 normal;
    float offset;

    float HeightOf(Vec3 point) const { return glm::dot(normal, point) + offset; }
    bool IsLeft(const Corner& corner) const { return HeightOf(corner.position) > 0.0f; }
};

struct Halves {
    GeneratedMesh left;
    GeneratedMesh right;
};

/// A triangle that the plane passes through.
struct CrossedTriangle {
    MeshTriangle triangle;  ///< Turned so that the corner that is alone on its side comes first.
    bool isTipLeft = false;
    /// The ends of its edge of the rim, in the direction in which its left part is wound.
    Corner from;
    Corner to;
};

bool AreWithin(Vec3 a, Vec3 b, float distance) { return LengthSquared(a - b) < distance * distance; }

MeshTriangle GetTriangle(const Mesh& mesh, std::size_t submesh, std::size_t firstIndex) {
    const auto corner = [&](std::size_t i) {
        const std::uint32_t index = mesh.subMeshes[submesh][firstIndex + i];
        return Corner{mesh.positions[index], mesh.normals[index], mesh.uvs[index]};
    };
    return {{corner(0), corner(1), corner(2)}, submesh};
}

/// Always worked out from left to right, so that both triangles along an edge get the very same point.
Corner Crossing(const Plane& plane, const Corner& left, const Corner& right) {
    const float height = plane.HeightOf(left.position);
    const float fraction = height / (height - plane.HeightOf(right.position));
    return {glm::mix(left.position, right.position, fraction), glm::mix(left.normal, right.normal, fraction),
            glm::mix(left.uv, right.uv, fraction)};
}

CrossedTriangle Cross(const Plane& plane, MeshTriangle triangle, bool isTipLeft) {
    auto& corners = triangle.corners;
    while (plane.IsLeft(corners.front()) != isTipLeft) {
        std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    }
    const auto& [tip, second, third] = corners;
    return isTipLeft ? CrossedTriangle{triangle, true, Crossing(plane, tip, second), Crossing(plane, tip, third)}
                     : CrossedTriangle{triangle, false, Crossing(plane, third, tip), Crossing(plane, second, tip)};
}

/// Hands out the triangles that lie on one side, and returns the others.
std::vector<CrossedTriangle> SeparateMeshes(const Mesh& mesh, const Plane& plane, Halves& halves) {
    std::vector<CrossedTriangle> crossed;
    for (std::size_t submesh = 0; submesh < mesh.subMeshes.size(); ++submesh) {
        for (std::size_t first = 0; first + 2 < mesh.subMeshes[submesh].size(); first += 3) {
            const MeshTriangle triangle = GetTriangle(mesh, submesh, first);
            const auto onLeft =
                std::ranges::count_if(triangle.corners, [&](const Corner& c) { return plane.IsLeft(c); });
            if (onLeft == 3) {
                halves.left.AddTriangle(triangle);
            } else if (onLeft == 0) {
                halves.right.AddTriangle(triangle);
            } else {
                crossed.push_back(Cross(plane, triangle, onLeft == 1));
            }
        }
    }
    return crossed;
}

/// Lines up behind the first triangle those that carry its rim on, and returns that loop.
std::span<CrossedTriangle> EvaluatePairs(std::span<CrossedTriangle> crossed) {
    std::size_t length = 1;
    for (; length < crossed.size(); ++length) {
        const Vec3 end = crossed[length - 1].to.position;
        const auto next = std::ranges::min_element(crossed.subspan(length), {}, [end](const CrossedTriangle& other) {
            return LengthSquared(other.from.position - end);
        });
        if (!AreWithin(next->from.position, end, SamePointDistance)) {
            break;
        }
        std::swap(crossed[length], *next);
    }
    return crossed.first(length);
}

/// Returns the loop's points without those that crowd their predecessor. The triangles are moved onto the points that
/// remain: otherwise there would be slits beside the cap, at which the next cut's loop would break.
std::vector<Vec3> SimplifyPolygon(std::span<CrossedTriangle> loop) {
    std::vector<Vec3> polygon{loop.front().from.position};
    for (CrossedTriangle& crossed : loop) {
        crossed.from.position = polygon.back();
        if (!AreWithin(crossed.to.position, polygon.back(), ShortestRimEdge)) {
            polygon.push_back(crossed.to.position);
        }
        crossed.to.position = polygon.back();
    }
    if (polygon.size() > 1 && AreWithin(polygon.back(), polygon.front(), ShortestRimEdge)) {
        for (CrossedTriangle& crossed : loop) {
            for (Vec3* point : {&crossed.from.position, &crossed.to.position}) {
                *point = *point == polygon.back() ? polygon.front() : *point;
            }
        }
        polygon.pop_back();
    }
    return polygon;
}

/// The parts keep the triangle's winding.
void CutTriangle(const CrossedTriangle& crossed, Halves& halves) {
    const auto add = [&](GeneratedMesh& mesh, const Corner& a, const Corner& b, const Corner& c) {
        if (a.position != b.position && b.position != c.position && c.position != a.position) {
            mesh.AddTriangle({{a, b, c}, crossed.triangle.submeshIndex});
        }
    };
    const auto& [tip, second, third] = crossed.triangle.corners;
    const Corner& towardsSecond = crossed.isTipLeft ? crossed.from : crossed.to;
    const Corner& towardsThird = crossed.isTipLeft ? crossed.to : crossed.from;
    GeneratedMesh& tipSide = crossed.isTipLeft ? halves.left : halves.right;
    GeneratedMesh& baseSide = crossed.isTipLeft ? halves.right : halves.left;
    add(tipSide, tip, towardsSecond, towardsThird);
    add(baseSide, second, towardsThird, towardsSecond);
    add(baseSide, second, third, towardsThird);
}

void Fill(const std::vector<Vec3>& polygon, const Plane& plane, std::size_t submesh, Halves& halves) {
    if (polygon.size() < 2) {
        return;
    }
    const Vec3 center = std::accumulate(polygon.begin(), polygon.end(), Zero) / static_cast<float>(polygon.size());
    const Vec3 across = Normalized(glm::cross(plane.normal, std::abs(plane.normal.y) < 0.9f ? WorldUp : WorldRight));
    const Vec3 up = glm::cross(across, plane.normal);
    const auto corner = [&](Vec3 point, Vec3 normal) {
        return Corner{point, normal, 0.5f + Vec2(glm::dot(point - center, across), glm::dot(point - center, up))};
    };
    const auto add = [&](GeneratedMesh& mesh, Vec3 a, Vec3 b, Vec3 normal) {
        mesh.AddTriangle({{corner(a, normal), corner(b, normal), corner(center, normal)}, submesh});
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 next = polygon[(i + 1) % polygon.size()];
        add(halves.left, next, polygon[i], -plane.normal);
        add(halves.right, polygon[i], next, plane.normal);
    }
}

/// Splits the crossed triangles, and gives each loop of the rim a cap of its own.
void FillCut(std::span<CrossedTriangle> crossed, const Plane& plane, std::size_t capSubmesh, Halves& halves) {
    while (!crossed.empty()) {
        const std::span<CrossedTriangle> loop = EvaluatePairs(crossed);
        Fill(SimplifyPolygon(loop), plane, capSubmesh, halves);
        for (const CrossedTriangle& triangle : loop) {
            CutTriangle(triangle, halves);
        }
        crossed = crossed.subspan(loop.size());
    }
}

/// What the corners of a cut and of its cap are made from; null when the mesh has all of it.
const char* LackingForCut(const Mesh& mesh) {
    if (mesh.normals.size() < mesh.positions.size()) {
        return "normals";
    }
    // A model without them is read with none at all.
    if (mesh.uvs.size() < mesh.positions.size()) {
        return "texture coordinates";
    }
    return nullptr;
}

void Shape(MeshRenderer& renderer, const std::shared_ptr<const Mesh>& mesh,
           const std::shared_ptr<const Material>& material) {
    renderer.SetMesh(mesh);
    renderer.SetMaterials(MaterialSlots(mesh->subMeshes.size(), material));
    auto& collider = renderer.Object().AddComponent<MeshCollider>();
    collider.SetMesh(mesh);
    collider.SetConvex(true);
}

}  // namespace

SceneObject* Cut(SceneObject& object, Vec3 contactPoint, Vec3 cutNormal) {
    auto* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        Log::Error("Need mesh to cut");
        return nullptr;
    }
    if (const char* lack = LackingForCut(*renderer->GetMesh())) {
        Log::Error("{}: its mesh has no {} for each vertex, which a cut needs; it is left whole", object.Path(), lack);
        return nullptr;
    }
    const Vec3 normal = Normalized(glm::inverse(object.Rotation()) * -cutNormal);
    const Plane plane{normal, -glm::dot(normal, object.InverseTransformPoint(contactPoint))};

    Halves halves;
    std::vector<CrossedTriangle> crossed = SeparateMeshes(*renderer->GetMesh(), plane, halves);
    FillCut(crossed, plane, renderer->GetMesh()->subMeshes.size() + 1, halves);

    for (const auto& collider : object.GetComponents<Collider>()) {
        collider->DestroyComponent();
    }
    const auto material = renderer->Materials().empty() ? nullptr : renderer->MaterialInstances().front();
    Shape(*renderer, std::move(halves.left).GetGeneratedMesh(), material);

    SceneObject& piece = object.GetWorld().CreateObject("Piece");
    piece.SetPose(object.Position() + WorldUp * NewPieceLift, object.Rotation());
    piece.SetLocalScale(object.LocalScale());
    Shape(piece.AddComponent<MeshRenderer>(), std::move(halves.right).GetGeneratedMesh(), material);
    piece.AddComponent<RigidBody>().AddRelativeForce(-normal * NewPiecePush);
    return &piece;
}

}  // namespace Orvane::Common::Cutter
