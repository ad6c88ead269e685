/*
 * Builds a navigation mesh from level triangles with Recast and answers path and distance
 * questions on it with Detour. The triangles become a grid of cells, then walkable cells, then
 * polygons, then one Detour tile. Polygons that cannot be reached from a seed point are switched
 * off, so later queries ignore them. Each query first moves its points onto the mesh with Find and
 * gives an empty or zero answer when there is no polygon near.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavigationObstacle.h"
#include "Engine/Physics/Collider.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#include <recastnavigation/RecastAlloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <numeric>

namespace Orvane::Engine {
namespace {

constexpr float CellSize = 0.05f;
constexpr float CellHeight = 0.05f;
// Heights are counted in cells: 34 cells of 0.05 make 1.7 of headroom, and the 3 below make a step
// of 0.15.
constexpr int HeadroomCells = 34;
constexpr int ClimbCells = 3;
constexpr float SteepestSlope = 45.0f;
// Limits both the polygons in a corridor and the corners in a path.
constexpr int MaxPathLength = 128;
// The flag that a polygon needs to be seen: the query filter refuses polygons whose flags are 0.
constexpr unsigned short Reachable = 1;

/// Recast's large blocks are mapped from the system and handed straight back. The mesh is built beside the loading of
/// a scene, and in the shared heap those blocks would leave holes that the loading's own blocks grow round.
struct alignas(std::max_align_t) Block {
    // Counts this header too, since munmap must be given the whole length.
    std::size_t size = 0;
    bool isMapped = false;
};

// Compared with the size including the header. Where a Block takes 16 bytes, requests from 16368
// bytes upwards are mapped.
constexpr std::size_t SmallestMapped = std::size_t{16} * 1024;

void* Allocate(std::size_t size, rcAllocHint /*hint*/) {
    const Block block{sizeof(Block) + size, sizeof(Block) + size >= SmallestMapped};
    void* memory = nullptr;
    if (block.isMapped) {
        memory = mmap(nullptr, block.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure with this value and not with null, which is what Recast checks for.
        if (memory == MAP_FAILED) {
            return nullptr;
        }
    } else if (memory = std::malloc(block.size); memory == nullptr) {
        return nullptr;
    }
    // NOLINTNEXTLINE(clang-analyzer-unix.Malloc): Free finds the block again just before what it is given.
    return new (memory) Block(block) + 1;
}

void Free(void* memory) {
    if (memory == nullptr) {
        return;
    }
    // Undoes the step past the header in Allocate, so only memory from there may be passed in.
    Block* block = static_cast<Block*>(memory) - 1;
    if (block->isMapped) {
        munmap(block, block->size);
    } else {
        std::free(block);
    }
}

// The deleter is a plain function, so each owner must be given the free function that matches its
// Recast type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw ContentError("no navigation mesh can be built from the colliders here");
    }
}

Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const std::vector<Vec3>& corners, float radius) {
    // The bounds and the address of the first corner below both need at least one corner.
    Require(!corners.empty());
    Bounds bounds;
    for (const Vec3 corner : corners) {
        bounds.Encapsulate(corner);
    }
    // Only the height grows; the size of the grid comes from x and z alone.
    bounds.max.y += 1.0f;
    Int2 size{0};
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, CellSize, &size.x, &size.y);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), &rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, size.x, size.y, &bounds.min.x, &bounds.max.x, CellSize, CellHeight));

    const int cornerCount = static_cast<int>(corners.size());
    // Recast wants indexed triangles. The corners are already listed three by three, so the
    // indices simply count up.
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    // All triangles start as not walkable, and the next call marks those that are no steeper than
    // the limit. The steep ones are still rasterized, so they act as obstacles.
    std::vector<unsigned char> areas(corners.size() / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, SteepestSlope, &corners[0].x, cornerCount, indices.data(), cornerCount / 3,
                            areas.data());
    Require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), cornerCount / 3, *solid, ClimbCells));
    rcFilterWalkableLowHeightSpans(&context, HeadroomCells, *solid);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *solid, *cells));
    // Cuts the body's radius off every edge, so that paths can treat the walker as a point. A
    // radius of 0.3 takes away 6 cells.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(radius / CellSize)), *cells));
    return cells;
}

/// Detour's data, to be freed by the mesh that is made from it.
std::span<unsigned char> BuildTile(const std::vector<Vec3>& corners, float radius) {
    rcContext context(false);
    const auto cells = FindWalkableCells(context, corners, radius);
    // This way of making regions needs no distance field to be built first.
    Require(rcBuildLayerRegions(&context, *cells, 0, 0));
    const Owned<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, 1.1f, 0, *contours));
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), &rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // The flags come out of Recast as 0, and the filter would then refuse every polygon.
    std::fill_n(polygons->flags, polygons->npolys, Reachable);

    // What is not set stays zero, which means no detail mesh and no off-mesh connections.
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
        // Zero means that no polygon was found, and the point then means nothing.
        dtPolyRef polygon = 0;
        Vec3 point = Zero;
    };

    // Looks in ever wider boxes, so that a near polygon is found without searching far. A polygon
    // can touch the box while its nearest point lies outside, hence the distance check. For a
    // point 1.0 beside the mesh, the first box is too small and the second finds it. After the
    // widest box, whatever was found is kept.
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

    /// How much of the straight line from the spot towards the point stays on the mesh, from 0 to 1.
    float StraightShare(const Spot& from, Vec3 to) const {
        float share = 0.0f;
        Vec3 normal = Zero;
        int visited = 0;
        query.raycast(from.polygon, &from.point.x, &to.x, &filter, &share, &normal.x, nullptr, &visited, 0);
        // Detour gives a huge number when nothing is hit, which becomes 1. A wall at two fifths of
        // the way gives 0.4.
        return std::min(share, 1.0f);
    }

    bool IsStraightWalk(const Spot& from, const Spot& to) const {
        dtRaycastHit hit{};
        std::array<dtPolyRef, MaxPathLength> visited{};
        hit.path = visited.data();
        hit.maxPath = MaxPathLength;
        // The ray ignores height, so it could end above or below the goal; the last polygon must
        // therefore be the goal's own. A line over more than 128 polygons has its list cut short,
        // fails this test and goes to the full search.
        return dtStatusSucceed(query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, 0, &hit)) &&
               hit.t > 1.0f && hit.pathCount > 0 && visited[static_cast<std::size_t>(hit.pathCount - 1)] == to.polygon;
    }

    void KeepOnlyAround(const Spot& seed) {
        // The mesh was made from a single tile, so tile 0 holds all the polygons. The const view
        // selects Detour's public overload.
        const dtMeshTile* tile = std::as_const(mesh).getTile(0);
        const int total = tile->header->polyCount;
        std::vector<dtPolyRef> reached(static_cast<std::size_t>(total));
        int count = 0;
        // This search must come before the flags are cleared, since it goes only through polygons
        // that the filter accepts.
        query.findPolysAroundCircle(seed.polygon, &seed.point.x, 1e4f, &filter, reached.data(), nullptr, nullptr,
                                    &count, total);
        for (int i = 0; i < total; ++i) {
            // A polygon's reference is the tile's base with the polygon's index in the low bits.
            mesh.setPolyFlags(mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(i), 0);
        }
        for (const dtPolyRef polygon : std::span(reached).first(static_cast<std::size_t>(count))) {
            mesh.setPolyFlags(polygon, Reachable);
        }
    }

    dtNavMesh mesh;
    // Keeps a pointer to the mesh above, so it is declared after it and destroyed before it.
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

std::vector<Vec3> NavMesh::Triangles(const World& world) {
    std::vector<Vec3> corners;
    const auto add = [&](const std::vector<Vec3>& more) { corners.insert(corners.end(), more.begin(), more.end()); };
    for (const auto& collider : world.FindAll<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && LevelLayers.Contains(collider->Object().GetLayer())) {
            add(collider->Triangles());
        }
    }
    for (const auto& obstacle : world.FindAll<NavigationObstacle>()) {
        // An obstacle joins in as a plain box. The top of one that is 1.0 high lies 20 cells up,
        // beyond a step of 3, so it is cut off from the floor and dropped with the other
        // unreachable parts.
        add(BoxTriangles(obstacle->Box(), obstacle->Object().ToWorld()));
    }
    return corners;
}

// The world is read only while the triangles are gathered; the other constructor works from the
// list alone.
NavMesh::NavMesh(const World& world, Vec3 seed, float radius) : NavMesh(Triangles(world), seed, radius) {}

NavMesh::NavMesh(const std::vector<Vec3>& triangles, Vec3 seed, float radius) : _detour(std::make_unique<Detour>()) {
    // Runs once, and before the first Recast allocation here, because a block must go back to the
    // allocator that it came from.
    [[maybe_unused]] static const bool isAllocatorSet = (rcAllocSetCustom(&Allocate, &Free), true);
    const auto tile = BuildTile(triangles, radius);
    // The flag hands the tile's data over to the mesh, which frees it.
    Require(dtStatusSucceed(_detour->mesh.init(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(_detour->query.init(&_detour->mesh, 2048)));
    const Detour::Spot start = _detour->Find(seed);
    // Without a polygon near the seed, nothing could be called reachable, so the build fails.
    Require(start.polygon != 0);
    _detour->KeepOnlyAround(start);
}

// Defined here because the unique_ptr needs the complete Detour type to delete it.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const {
    const Detour::Spot spot = _detour->Find(point);
    return spot.polygon != 0 ? std::optional(spot.point) : std::nullopt;
}

// Both ends are moved onto the mesh first, so the path may start and end beside the points asked
// for. It is empty when either has no polygon near.
std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const Detour::Spot start = _detour->Find(from);
    const Detour::Spot end = _detour->Find(to);
    if (start.polygon == 0 || end.polygon == 0) {
        return {};
    }
    // The polygons' corridor can bend round a corner of its own where nothing stands in the way.
    if (_detour->IsStraightWalk(start, end)) {
        return {start.point, end.point};
    }
    std::array<dtPolyRef, MaxPathLength> corridor{};
    int length = 0;
    // A corridor longer than 128 polygons is cut off, and the path then ends at the last polygon
    // it holds.
    _detour->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &_detour->filter, corridor.data(),
                            &length, MaxPathLength);
    // Sized in full because Detour writes straight into it, then cut down to the number of corners
    // written.
    std::vector<Vec3> corners(MaxPathLength);
    int count = 0;
    if (length > 0) {
        _detour->query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &corners[0].x, nullptr,
                                        nullptr, &count, MaxPathLength);
    }
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

float NavMesh::StraightWalk(Vec3 from, Vec3 to) const {
    const Detour::Spot start = _detour->Find(from);
    return start.polygon != 0 ? _detour->StraightShare(start, to) : 0.0f;
}

float NavMesh::DistanceToEdge(Vec3 point, float within) const {
    const Detour::Spot spot = _detour->Find(point);
    if (spot.polygon == 0) {
        return 0.0f;
    }
    float distance = within;
    Vec3 edge = Zero;
    Vec3 normal = Zero;
    _detour->query.findDistanceToWall(spot.polygon, &spot.point.x, within, &_detour->filter, &distance, &edge.x,
                                      &normal.x);
    // Measured from the spot on the mesh, whose edges were already drawn in by the radius. With no
    // edge in reach, the answer is the limit itself.
    return std::min(distance, within);
}

}  // namespace Orvane::Engine
