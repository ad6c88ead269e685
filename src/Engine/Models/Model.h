#pragma once

#include "Engine/Rendering/LightProbe.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Orvane::Engine {

/// The content of a .glb file in the engine's space. Every index in it is valid, and its nodes form a tree.
struct Model {
    enum class Collider { None, Box, Mesh };

    struct PointLight {
        Vec3 color = One;
        float intensity = 1.0f;
        float range = 1.0f;
    };

    struct Joint {
        std::size_t node = 0;
        Mat4 inverseBindPose{1.0f};
    };

    struct Node {
        std::string name;
        Vec3 position = Zero;
        Quat rotation = NoRotation;
        Vec3 scale = One;
        std::vector<std::size_t> children;

        std::shared_ptr<Mesh> mesh;
        MaterialSlots materials;
        std::vector<Joint> joints;
        std::shared_ptr<const Texture> lightmap;
        float lightmapRange = 2.0f;
        Collider collider = Collider::None;
        std::optional<Layer> layer;    ///< Of the node and what hangs from it; else its parent's.
        std::optional<Bounds> room;    ///< In the model's space.
        std::optional<Bounds> portal;  ///< In the model's space.
        std::optional<AmbientCube> probe;
        std::optional<PointLight> light;
    };

    /// One property of one node over time, linear between its keys.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        std::size_t node = 0;
        Property property = Property::Position;
        std::vector<float> times;  ///< Ascending, and never empty.
        std::vector<Vec4> values;  ///< A rotation is x, y, z, w.
    };

    struct Clip {
        std::string name;
        float duration = 0.0f;
        std::vector<Channel> channels;
    };

    static std::shared_ptr<Model> Load(Assets& assets, const std::string& path);

    std::vector<Node> nodes;
    std::vector<std::size_t> topNodes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Clip> clips;
};

}  // namespace Orvane::Engine
