#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/Gl/GpuMesh.h"
#include "Engine/Rendering/Gl/SurfaceShaders.h"
#include "Engine/Rendering/Gl/TextureCache.h"
#include "Engine/Rendering/RoomMap.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"

#include <set>

namespace Orvane::Engine {

/// Culls, sorts and draws the meshes. It leaves alpha at 1 where an outlined mesh shows, and at 0 elsewhere.
class ScenePass {
public:
    /// What decides which shaders the driver compiles for a draw. Draws of one recipe share them.
    struct Recipe {
        SurfaceFeatures features;
        Material::Blending blending = Material::Blending::Opaque;
        bool isDoubleSided = false;
        bool isOutlined = false;
        GpuMesh::Layout layout;
        std::optional<TextureCache::Shape> albedo;
        std::optional<TextureCache::Shape> emission;
        std::optional<TextureCache::Shape> lightmap;

        auto operator<=>(const Recipe&) const = default;
    };

    ScenePass(TextureCache& textures, FrameStats& stats) : _textures(textures), _stats(stats) {}

    /// Uploads the world's textures that are not there yet, those out of sight too, so that walking into a room does
    /// not stutter. Whenever it would wait for an image to decode, it calls `meanwhile` instead, until that returns
    /// false.
    void PrepareTextures(const World& world, const std::function<bool()>& meanwhile);
    /// Into a frame of this size, once the textures are prepared. Returns the part of the screen, from -1 to 1, that
    /// outlined meshes cover.
    std::optional<Rect> Draw(const Camera& camera, Int2 size);
    /// Those that Draw would send.
    int CountTriangles(const Camera& camera);
    /// Those of the draws that Draw would send.
    std::set<Recipe> Recipes(const Camera& camera);
    /// Draws a triangle into the bound framebuffer as a mesh of that recipe would be drawn, so that the driver
    /// compiles the same shaders.
    void Rehearse(const Recipe& recipe);

private:
    struct Item {
        const MeshRenderer* renderer = nullptr;
        const SkinnedMeshRenderer* skin = nullptr;
        const Material* material = nullptr;
        const GpuMesh* mesh = nullptr;
        const GpuMesh::Piece* piece = nullptr;
        Bounds bounds;
        Vec3 probePoint{0.0f};
        Rect onScreen;
        bool isOutlined = false;
        float order = 0.0f;
    };

    struct View {
        explicit View(const Camera& camera);

        const World& world;
        Vec3 eye;
        Mat4 viewProjection;
        RoomMap rooms;
    };

    std::vector<Item> Collect(const View& view);
    void Collect(const MeshRenderer& renderer, const View& view, std::vector<Item>& items);
    static Recipe RecipeOf(const Item& item, const World& world, bool isLitInRealTime);
    static void Begin();
    static void End();
    void Draw(const Item& item, const View& view);
    static void ApplyState(const Recipe& recipe);
    void ApplyMaterial(const Material& material, bool isOutlined, double now, Program& program);
    void ApplyBakedLight(const Item& item, const View& view, const SurfaceFeatures& features, Program& program);
    void ApplyPose(const Item& item, Program& program);

    TextureCache& _textures;
    FrameStats& _stats;
    bool _isSoftware = IsSoftwareDriver();
    SurfaceShaders _shaders;
    std::map<const Mesh*, GpuMesh> _meshes;

    /// A skinned mesh's buffers are its renderer's own, since the vertices go where its joints are.
    struct PosedMesh {
        explicit PosedMesh(const std::shared_ptr<const Mesh>& mesh) : mesh(mesh, true) {}

        GpuMesh mesh;
        std::uint64_t collectedFrame = 0;
        std::uint64_t posedFrame = 0;
    };
    std::map<const SkinnedMeshRenderer*, PosedMesh> _posed;
    std::uint64_t _frame = 0;
    std::vector<Vec3> _positions;  ///< Of the mesh being posed; kept for its capacity.
    std::vector<Vec3> _normals;
};

}  // namespace Orvane::Engine
