/*
 * Checks how GpuMesh divides a mesh's triangles into pieces with bounds of their own. Floor builds
 * a flat grid of a chosen size, and the tests compare the pieces with the part they belong to: a
 * large floor must be cut up without losing triangles, while a small or skinned one stays whole.
 */
#include "Engine/Rendering/Gl/GpuMesh.h"
#include "Harness/WindowTest.h"

#include <numeric>

namespace Orvane::Tests {
namespace {

using namespace Engine;

/// A floor of squares with one sub-mesh.
std::shared_ptr<Mesh> Floor(int across, int along, float square = 1.0f) {
    auto mesh = std::make_shared<Mesh>();
    auto& corners = mesh->subMeshes.emplace_back();
    for (int z = 0; z < along; ++z) {
        for (int x = 0; x < across; ++x) {
            // Each square brings its own four vertices, so its indices count from here and
            // neighbours share none.
            const auto first = static_cast<std::uint32_t>(mesh->positions.size());
            for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                mesh->positions.push_back(
                    Vec3(static_cast<float>(x) + corner.x, 0.0f, static_cast<float>(z) + corner.y) * square);
                mesh->normals.push_back(WorldUp);
            }
            // Two triangles that share the diagonal from the first corner to the third.
            corners.insert(corners.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    return mesh;
}

using GpuMeshTest = WindowTest;

TEST_F(GpuMeshTest, ALargeSubMeshIsCutIntoSmallPiecesThatHoldAllItsTriangles) {
    // 40 m by 10 m.
    const auto floor = Floor(160, 40, 0.25f);
    const GpuMesh mesh(floor);
    ASSERT_EQ(mesh.Parts().size(), 1U);
    const GpuMesh::Part& part = mesh.Parts()[0];
    // 160 x 40 squares with 6 indices each make 38400.
    EXPECT_EQ(part.indexCount, 38400);
    ASSERT_GE(part.pieces.size(), 20U);

    Bounds all;
    for (const GpuMesh::Piece& piece : part.pieces) {
        EXPECT_LE(std::max(piece.bounds.Size().x, piece.bounds.Size().z), 5.0f);
        // The pieces' indices are stored after those of the whole part, so the same triangles are
        // in the buffer twice, in two orders.
        EXPECT_GE(piece.firstIndex, std::size_t{38400}) << "the whole keeps its own order, for transparent materials";
        all.Encapsulate(piece.bounds.min);
        all.Encapsulate(piece.bounds.max);
    }
    // Together with the equal bounds below, the equal count shows that no triangles were dropped
    // or repeated in the cutting.
    EXPECT_EQ(std::accumulate(part.pieces.begin(), part.pieces.end(), 0,
                              [](int sum, const GpuMesh::Piece& piece) { return sum + piece.indexCount; }),
              38400);
    EXPECT_EQ(all.min, part.bounds.min);
    EXPECT_EQ(all.max, part.bounds.max);
}

TEST_F(GpuMeshTest, ASmallOrSkinnedMeshIsOnePiece) {
    // At 10 metres across it is wider than the 5 metre limit on pieces above, but its 600 indices
    // are few enough to stay together.
    const auto small = Floor(10, 10);
    // The same 40 by 10 metres as the floor that is cut, so here it is the joints that keep it
    // whole.
    auto skinned = Floor(40, 10);
    skinned->joints.assign(skinned->positions.size(), Vec4(0.0f));
    // Each vertex follows its first joint with full weight.
    skinned->jointWeights.assign(skinned->positions.size(), Vec4(1.0f, 0.0f, 0.0f, 0.0f));
    for (const auto& source : {small, skinned}) {
        const GpuMesh mesh(source);
        const GpuMesh::Part& part = mesh.Parts().at(0);
        ASSERT_EQ(part.pieces.size(), 1U);
        // A single piece uses the range of the whole part, with no second copy of the indices.
        EXPECT_EQ(part.pieces[0].firstIndex, part.firstIndex);
        EXPECT_EQ(part.pieces[0].indexCount, part.indexCount);
    }
}

}  // namespace
}  // namespace Orvane::Tests
