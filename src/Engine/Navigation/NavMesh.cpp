#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavigationObstacle.h"
#include "Engine/Physics/Collider.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace Orvane::Engine {
namespace {

constexpr float CellSize = 0.05f;
constexpr float CellHeight = 0.05f;
constexpr int HeadroomCells = 34;
constexpr int ClimbCells = 3;
constexpr float SteepestSlope = 45.0f;
constexpr int MaxPathLength = 128;
constexpr unsigned short Reachable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw ContentError("no navigation mesh can be built from the colliders here");
    }
}

std::vector<Vec3> CollectTriangles(const World& world) {
    std::vector<Vec3> corners;
    const auto add = [&](const std::vector<Vec3>& more) { corners.insert(corners.end(), more.begin(), more.end()); };
    for (const auto& collider : world.FindAll<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && collider->Object().GetLayer() == Layer::Default) {
            add(collider->Triangles());
        }
    }
    for (const auto& obstacle : world.FindAll<NavigationObstacle>()) {
        add(BoxTriangles(obstacle->Box(), obstacle->Object().ToWorld()));
    }
    return corners;
}

Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const std::vector<Vec3>& corners, float radius) {
    Require(!corners.empty());
    Bounds bounds;
    for (const Vec3 corner : corners) {
        bounds.Encapsulate(corner);
    }
    bounds.max.y += 1.0f;
    Int2 size{0};
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, CellSize, &size.x, &size.y);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), &rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, size.x, size.y, &bounds.min.x, &bounds.max.x, CellSize, CellHeight));

    const int cornerCount = static_cast<int>(corners.size());
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(corners.size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, SteepestSlope, &corners[0].x, cornerCount, indices.data(), cornerCount / 3,
                            areas.data());
    Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), cornerCount / 3, *solid, ClimbCells));
    rcFilterWalkableLowHeightSpans(&context, HeadroomCells, *solid);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *solid, *cells));
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(radius / CellSize)), *cells));
    return cells;
}

/// Detour's data, to be freed by the mesh that is made from it.
std::span<unsigned char> BuildTile(const std::vector<Vec3>& corners, float radius) {
    rcContext context(false);
    const auto cells = FindWalkableCells(context, corners, radius);
    Require(rcBuildLayerRegions(&context, *cells, 0, 0));
    const Owned<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, 1.1f, 0, *contours));
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), &rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, Reachable);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = HeadroomCells * CellHeight;
    params.walkableRadius = radius;
    params.walkableClimb = ClimbCells * CellHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = CellSize;
    params.ch = CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    return {data, static_cast<std::size_t>(size)};
}

}  // namespace

struct NavMesh::Detour {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point = Zero;
    };

    Spot Find(Vec3 point) const {
        Spot spot;
        for (const float reach : {0.3f, 3.0f, 30.0f}) {
            const Vec3 extent(reach, 2.0f, reach);
            query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
            if (spot.polygon != 0 && glm::length(Flat(spot.point - point)) <= reach) {
                break;
            }
        }
        return spot;
    }

    void KeepOnlyAround(const Spot& seed) {
        const dtMeshTile* tile = std::as_const(mesh).getTile(0);
        const int total = tile->header->polyCount;
        std::vector<dtPolyRef> reached(static_cast<std::size_t>(total));
        int count = 0;
        query.findPolysAroundCircle(seed.polygon, &seed.point.x, 1e4f, &filter, reached.data(), nullptr, nullptr,
                                    &count, total);
        for (int i = 0; i < total; ++i) {
            mesh.setPolyFlags(mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(i), 0);
        }
        for (const dtPolyRef polygon : std::span(reached).first(static_cast<std::size_t>(count))) {
            mesh.setPolyFlags(polygon, Reachable);
        }
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const World& world, Vec3 seed, float radius) : _detour(std::make_unique<Detour>()) {
    const auto tile = BuildTile(CollectTriangles(world), radius);
    Require(dtStatusSucceed(_detour->mesh.init(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_detour->query.init(&_detour->mesh, 2048)));
    const Detour::Spot start = _detour->Find(seed);
    Require(start.polygon != 0);
    _detour->KeepOnlyAround(start);
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const {
    const Detour::Spot spot = _detour->Find(point);
    return spot.polygon != 0 ? std::optional(spot.point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const Detour::Spot start = _detour->Find(from);
    const Detour::Spot end = _detour->Find(to);
    std::array<dtPolyRef, MaxPathLength> corridor{};
    int length = 0;
    _detour->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &_detour->filter, corridor.data(),
                            &length, MaxPathLength);
    std::vector<Vec3> corners(MaxPathLength);
    int count = 0;
    if (length > 0) {
        _detour->query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &corners[0].x, nullptr,
                                        nullptr, &count, MaxPathLength);
    }
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

}  // namespace Orvane::Engine
