/*
 * Cuts meshes in two with Cut and judges the results by geometry. TrianglesOf gathers an object's
 * triangles, from which VolumeOf and IsClosed tell whether the pieces still add up and have no
 * holes. The fixture loads an ingredient, which MakeCubes can give a shape of known volume. Cut
 * changes the object it is given and returns the new piece, or null when it refuses, so tests look
 * at both sides.
 */
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Common/Cutting/Cutter.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Common::Cutter::Cut;

// Needs an object that has a MeshRenderer with a mesh, since both are dereferenced straight away.
const Mesh& MeshOf(const SceneObject& object) { return *object.GetComponent<MeshRenderer>()->GetMesh(); }

std::vector<std::array<Vec3, 3>> TrianglesOf(const SceneObject& object) {
    const Mesh& mesh = MeshOf(object);
    std::vector<std::array<Vec3, 3>> triangles;
    for (const auto& indices : mesh.subMeshes) {
        // Three indices make one triangle. Positions stay in the mesh's own space, so the object's
        // place and rotation don't affect the volume.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            triangles.push_back(
                {mesh.positions[indices[i]], mesh.positions[indices[i + 1]], mesh.positions[indices[i + 2]]});
        }
    }
    return triangles;
}

float VolumeOf(const SceneObject& object) {
    float volume = 0.0f;
    for (const auto& [a, b, c] : TrianglesOf(object)) {
        // Signed volume of the tetrahedron between the origin and the triangle; over a closed mesh
        // the parts outside cancel. Each of the 12 triangles of a centred unit cube gives 1/12,
        // together 1.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

/// Every edge is run along as often one way as the other.
bool IsClosed(const SceneObject& object) {
    // Keyed by exact coordinates and not by indices, because corners at the same place may be
    // separate vertices. A seam that is off by one rounding counts as open.
    std::map<std::array<float, 6>, int> balance;
    for (const auto& corners : TrianglesOf(object)) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 a = corners.at(i);
            const Vec3 b = corners.at((i + 1) % 3);
            ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
            // Two neighbours run along their shared edge in opposite directions, so +1 and -1
            // cancel under both keys; a lone edge leaves 1 and -1.
            --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

class CutterTest : public GameTest {
protected:
    void SetUp() override {
        LoadYard(R"({"name": "Ingredient", "template": "templates/cooking/ingredient.json", "position": [0, 1.6, 2]})");
        squash = Object("Ingredient");
    }

    /// Gives the squash another shape: cubes of side 1 round these points.
    void MakeCubes(std::initializer_list<Vec3> centers) {
        auto mesh = std::make_shared<Mesh>();
        mesh->subMeshes.resize(1);
        for (const Vec3 center : centers) {
            for (const Vec3 corner : BoxTriangles({center - 0.5f, center + 0.5f}, Mat4(1.0f))) {
                mesh->subMeshes[0].push_back(static_cast<std::uint32_t>(mesh->positions.size()));
                mesh->positions.push_back(corner);
            }
        }
        // Normals and texture coordinates need one entry per position, or Cut refuses the mesh.
        mesh->normals.resize(mesh->positions.size(), WorldUp);
        mesh->uvs.resize(mesh->positions.size());
        squash->GetComponent<MeshRenderer>()->SetMesh(mesh);
    }

    Ref<SceneObject> squash;
};

TEST_F(CutterTest, PiecesStayClosedAndAddUpThroughRepeatedCuts) {
    ASSERT_TRUE(IsClosed(*squash));
    const float whole = VolumeOf(*squash);
    // A fixed seed makes the cuts the same in each run.
    Random dice(7);
    std::vector<SceneObject*> pieces{squash.Get()};
    for (int cut = 0; cut < 60; ++cut) {
        SceneObject& piece = *pieces[dice.Range(0, static_cast<int>(pieces.size()))];
        // The last collider is the newest; no frames run in this loop, so a replaced one may still
        // be listed before it.
        const Vec3 middle = piece.GetComponents<Collider>().back()->WorldBounds().Center();
        const Vec3 tilted = Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f;
        // The first two pass exactly through corners of the mesh.
        pieces.push_back(Cut(piece, middle, cut == 0 ? WorldRight : cut == 1 ? WorldUp : tilted));
    }
    float sum = 0.0f;
    for (const SceneObject* piece : pieces) {
        EXPECT_TRUE(IsClosed(*piece));
        // A sliver may come out a rounding error below zero.
        EXPECT_GE(VolumeOf(*piece), -1e-9f);
        sum += VolumeOf(*piece);
    }
    EXPECT_NEAR(sum, whole, whole * 0.001f);
}

TEST_F(CutterTest, TheNewPieceIsTheSideThatTheNormalPointsTo) {
    MakeCubes({Zero});
    squash->SetRotation(Euler({0.0f, 90.0f, 0.0f}));
    // The normal's length of 3 must not matter, and the quarter turn makes the object's axes
    // differ from the world's.
    const SceneObject& piece = *Cut(*squash, squash->Position() + WorldRight * 0.25f, WorldRight * 3.0f);

    // The cube reaches 0.5 from its centre, so the plane at 0.25 cuts off a slab 0.25 thick.
    EXPECT_NEAR(VolumeOf(piece), 0.25f, 1e-4f);
    EXPECT_NEAR(VolumeOf(*squash), 0.75f, 1e-4f);
    EXPECT_THAT(piece.Position(), IsNear(squash->Position() + WorldUp * 0.05f, 1e-5f));

    const Mesh& mesh = MeshOf(piece);
    ASSERT_EQ(mesh.subMeshes.size(), 3U);
    EXPECT_THAT(mesh.subMeshes[1], IsEmpty());
    EXPECT_EQ(piece.GetComponent<MeshRenderer>()->Materials().size(), 3U);
    Rect mapped{Vec2(0.5f), Vec2(0.5f)};
    // The last submesh is the cut face; on the new piece it looks back against the cutting normal.
    for (const std::uint32_t index : mesh.subMeshes[2]) {
        EXPECT_THAT(piece.Rotation() * mesh.normals[index], IsNear(-WorldRight, 1e-4f));
        mapped.Encapsulate(mesh.uvs[index]);
    }
    EXPECT_THAT(mapped.Size(), IsNear(Vec2(1.0f), 1e-3f));

    RunFrames(10);
    // Once frames run the pieces move apart, and one collider is left on the squash.
    EXPECT_GT(piece.Position().x, squash->Position().x);
    EXPECT_EQ(squash->GetComponents<Collider>().size(), 1U);
}

TEST_F(CutterTest, EachLoopOfTheRimGetsItsOwnCap) {
    MakeCubes({-WorldRight, WorldRight});
    const SceneObject& piece = *Cut(*squash, squash->Position(), WorldUp);
    EXPECT_TRUE(IsClosed(piece));
    EXPECT_NEAR(VolumeOf(piece), 1.0f, 1e-4f);
    for (const Vec3 position : MeshOf(piece).positions) {
        // The cubes end at x = -0.5 and 0.5; a single cap over both loops could put points in the
        // gap between them.
        EXPECT_GE(std::abs(position.x), 0.499f);
    }
}

TEST_F(CutterTest, EmptyAndFlatPiecesDoNoHarm) {
    MakeCubes({Zero});
    // This plane lies in the top face, so the piece has no thickness; the next one misses the cube
    // altogether.
    SceneObject& flat = *Cut(*squash, squash->Position() + WorldUp * 0.5f, WorldUp);
    SceneObject& empty = *Cut(*squash, squash->Position() + WorldUp * 5.0f, WorldUp);
    EXPECT_NEAR(VolumeOf(flat), 0.0f, 1e-6f);
    EXPECT_THAT(MeshOf(empty).subMeshes, IsEmpty());
    EXPECT_NE(Cut(empty, Zero, WorldUp), nullptr);

    // A zero normal points to neither side, and the whole cube goes to the new piece.
    const SceneObject& all = *Cut(*squash, squash->Position(), Zero);
    EXPECT_NEAR(VolumeOf(all), 1.0f, 1e-5f);
    RunFor(2s);
    // A body without thickness must not drive the physics to infinite or undefined positions.
    EXPECT_TRUE(std::isfinite(glm::length(flat.Position())));

    EXPECT_EQ(Cut(Object("PlayerStart"), Zero, WorldUp), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Need mesh to cut")));
}

TEST_F(CutterTest, AMeshWithoutNormalsOrTextureCoordinatesIsLeftWhole) {
    const std::vector<std::pair<const char*, std::function<void(Mesh&)>>> cases = {
        {"no normals", [](Mesh& mesh) { mesh.normals.clear(); }},
        {"no texture coordinates", [](Mesh& mesh) { mesh.uvs.pop_back(); }},
    };
    for (const auto& [lack, strip] : cases) {
        // Restores a complete mesh, since the previous case left a stripped one.
        MakeCubes({Zero});
        auto mesh = std::make_shared<Mesh>(MeshOf(*squash));
        strip(*mesh);
        squash->GetComponent<MeshRenderer>()->SetMesh(mesh);
        EXPECT_EQ(Cut(*squash, squash->Position(), WorldUp), nullptr) << lack;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Ingredient: its mesh has"), HasSubstr(lack))));
        // A refusal leaves the object as it was, with the same mesh and its collider.
        EXPECT_EQ(&MeshOf(*squash), mesh.get());
        EXPECT_NE(squash->GetComponent<Collider>(), nullptr);
    }
}

TEST_F(CutterTest, AClickCutsWhatIsNotSafe) {
    LoadYard(R"({"name": "Ingredient", "template": "templates/cooking/ingredient.json", "position": [0, 1.6, 2],
                 "tag": "Safe"},
                {"components": {"MouseClickCut": {"angle": "Forward"}}})");
    ClickAt(Get<Screen>().Center());
    // The Safe tag kept the object whole; the same click cuts it once the tag is cleared.
    EXPECT_EQ(GetWorld().FindObject("Piece"), nullptr);
    Object("Ingredient").SetTag("");
    ClickAt(Get<Screen>().Center());
    EXPECT_NE(GetWorld().FindObject("Piece"), nullptr);
}

}  // namespace
}  // namespace Orvane::Tests
